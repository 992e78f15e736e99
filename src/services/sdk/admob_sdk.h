#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace velmorra {

class Node;
struct Picture;

/// The AdMob service. Freeing an ad takes it off the screen and ends its notices.
class AdMobSdk {
 public:
  using FailureHandler = std::function<void(const std::string& message)>;

  class RewardedVideo {
   public:
    virtual ~RewardedVideo() = default;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual std::string MediationAdapterName() const = 0;

    Action onLoaded;
    /// Comes before `onClosed`.
    Action onRewarded;
    Action onClosed;
    FailureHandler onFailedToLoad;
  };

  enum class BannerSize { Standard, MediumRectangle };
  enum class BannerPosition { Top, Bottom };

  class Banner {
   public:
    virtual ~Banner() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    FailureHandler onFailedToLoad;
  };

  /// Can be shown once.
  class Interstitial {
   public:
    virtual ~Interstitial() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Action onLoaded;
    /// May free the ad.
    Action onClosed;
    FailureHandler onFailedToLoad;
  };

  /// Texts and pictures that the game lays out itself.
  class NativeAd {
   public:
    enum class Asset { Headline, CallToAction, Image, Body, AdChoicesLogo };

    virtual ~NativeAd() = default;
    /// Has clicks and impressions tracked on the object that shows an asset.
    virtual bool Register(Asset asset, Node& widget) = 0;

    std::string headline;
    std::string callToAction;
    std::string body;
    std::vector<const Picture*> images;
    const Picture* adChoicesLogo = nullptr;
  };
  using NativeAdHandler = std::function<void(std::unique_ptr<NativeAd>)>;

  virtual ~AdMobSdk() = default;
  /// Throws when the service cannot be set up.
  virtual void Initialize(const std::string& appId) = 0;
  virtual void SetApplicationMuted(bool muted) = 0;
  /// There is only one.
  virtual RewardedVideo& GetRewardedVideo() = 0;
  virtual std::unique_ptr<Banner> CreateBanner(const std::string& unitId, BannerSize size,
                                               BannerPosition position) = 0;
  virtual std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) = 0;
  virtual void LoadNativeAd(const std::string& unitId, NativeAdHandler onLoaded, FailureHandler onFailed) = 0;
};

}  // namespace velmorra
