#pragma once

#include "core/ports.h"
#include "services/ads/ad_base.h"
#include "services/sdk/admob_sdk.h"

namespace velmorra {

class Admob_NativeAdUI;
struct Display;

/// The AdMob adapter: one rewarded video for all placements, the banners, the interstitial and the native ad.
class AdMob_Manager final : public AdBase, public BannerPort {
 public:
  static inline AdMob_Manager*& Instance = PerScene<AdMob_Manager*>();

  AdMob_Manager() : AdBase("AdMob_Manager") {}
  void Describe(Fields& f) override;

  // Rewarded video

  void Init() override;
  /// Asks for a video when none is loaded.
  bool IsAdReady(Place place) override;
  void ReLoadRewardedVideoAds(Place place) override;
  void ShowAd(Place place) override;

  // Banners and the interstitial. None of them exists until `Init_Banner`, and requests do nothing.

  void Init_Banner() override;
  float BannerHeight() override { return AdMob_Height; }
  /// The top banner's height on a display, in UI units.
  static float BannerHeightOn(const Display& display);
  void AdMob_Banner_Show();
  void AdMob_Banner_Hide();
  void AdMob_Banner_Destory() { adBannerView.reset(); }
  void AdMob_Medium_Show();
  void AdMob_Medium_Hide();
  void AdMob_Medium_Destory() { adMediumView.reset(); }
  void AdMob_FullAd_Show();

  // Native ad

  /// Binds the widgets that loaded ads fill; with null they fill nothing.
  void InitNativeAd(Admob_NativeAdUI* ui);
  void RequestNativeAd();
  /// Whether a native ad has loaded today.
  bool IsNativeADLoadSucceedFirstTime() const { return isNativeADLoadSucceedFirstTime; }
  bool IsOverNativeADLimit() const { return nativeAdLimit < currentWatchedNativeAdCount; }
  void CheckAndResetWatchedNativeAdCount();
  void ResetAndSaveWatchedNativeAdCount();

  /// The top banner's height in UI units; 0 until `Init_Banner`.
  float AdMob_Height = 0;
  int nativeAdLimit = 300;

 private:
  void OnCreate() override { Instance = this; }
  void OnDestroy() override;

  void AdMob_VideoAd_Show();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void OnAdFailedToLoad2();

  void LoadInterstitial(Action onLoaded);
  void OnAdClose();

  void HandleUnifiedNativeAdLoaded(std::unique_ptr<AdMobSdk::NativeAd> ad);
  void HandleNativeAdFailedToLoad() { isWaitingRequest = false; }
  void ShowNativeAd();

  AdMobSdk::RewardedVideo* rewardBasedVideo = nullptr;
  std::unique_ptr<AdMobSdk::Banner> adBannerView;
  std::unique_ptr<AdMobSdk::Banner> adMediumView;
  std::unique_ptr<AdMobSdk::Interstitial> interstitial;
  bool isBannerShow = false;

  std::unique_ptr<AdMobSdk::NativeAd> nativeAd;
  Admob_NativeAdUI* nativeAdUI = nullptr;
  int currentWatchedNativeAdCount = 0;
  bool isNativeADLoadSucceedFirstTime = false;
  bool isWaitingRequest = false;
};

}  // namespace velmorra
