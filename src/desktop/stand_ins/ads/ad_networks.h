/*
 * Declares desktop replacements for three ad SDKs, which answer with cards on the screen instead
 * of ads. The rewarded videos of all three borrow one card by reference, so whoever owns it must
 * keep it longer than they live. Interstitials use a separate card, owned by the AdMob class, so
 * one can be told from a video while it is up.
 */
#pragma once

#include "desktop/stand_ins/ads/ad_slot.h"
#include "services/sdk/admob_sdk.h"
#include "services/sdk/audience_sdk.h"
#include "services/sdk/video_ads_sdk.h"

// The three ad networks. They show play tips, and share one video card.

namespace velmorra {

using VideoCard = LazyCard<FullScreenAd>;

class AdMobStandIn final : public AdMobSdk {
 public:
  AdMobStandIn(Component& runner, VideoCard& videoCard);

  void Initialize(const std::string& /*appId*/) override {}
  /// The cards make no sound.
  void SetApplicationMuted(bool /*muted*/) override {}
  RewardedVideo& GetRewardedVideo() override { return *video_; }
  std::unique_ptr<Banner> CreateBanner(const std::string& unitId, BannerSize size,
                                       BannerPosition position) override;
  std::unique_ptr<Interstitial> CreateInterstitial(const std::string& unitId) override;
  void LoadNativeAd(const std::string& unitId, NativeAdHandler onLoaded, FailureHandler onFailed) override;

  bool IsShowingInterstitial() const { return interstitial_card_.IsShown(); }

 private:
  Component& runner_;
  Courier native_courier_;
  std::unique_ptr<RewardedVideo> video_;
  // Each interstitial from `CreateInterstitial` keeps a reference to this card, so none may
  // outlive this object.
  LazyCard<FullScreenAd> interstitial_card_{"InterstitialPopup"};
};

class AudienceStandIn final : public AudienceSdk {
 public:
  AudienceStandIn(Component& runner, VideoCard& videoCard) : runner_(runner), card_(videoCard) {}

  std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& placementId) override;

 private:
  Component& runner_;
  VideoCard& card_;
};

class VideoAdsStandIn final : public VideoAdsSdk {
 public:
  VideoAdsStandIn(Component& runner, VideoCard& videoCard)
      : slot_(runner, StandIn::ThirdVideo), card_(videoCard) {}

  // Starts the first load; later ones follow from `Show`, so the caller has no load call to make.
  void Initialize(const std::string& /*gameId*/, bool /*testMode*/) override { Refill(); }
  bool IsReady(const std::string& /*placement*/) override { return slot_.IsLoaded(); }
  void Show(const std::string& placement, std::function<void(ShowResult)> onResult) override;

 private:
  void Refill() {
    // The outcome needs no handler here, because `IsReady` reads it from the slot.
    slot_.Load([](bool) {});
  }

  AdSlot slot_;
  VideoCard& card_;
};

}  // namespace velmorra
