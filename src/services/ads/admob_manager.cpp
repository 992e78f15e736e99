/*
 * Adapts the AdMob SDK to the game: one rewarded video, two banners and an interstitial. Init sets
 * up the SDK and the video, whose events then drive the rest: a reward goes to Co_Reward, a close
 * ends the video, and both start the next load. Init_Banner separately creates the banners,
 * hidden, and the interstitial, which is made anew after each close. Until these have run, the
 * pointers are null and the calls to show an ad show nothing.
 */
#include "services/ads/admob_manager.h"

#include "core/base/debug.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "services/ads/ad_manager.h"
#include "services/ports.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

const ServiceSettings::AdMob& Ids() { return Settings::Current().services.admob; }

void OnAdFailedToLoad(const std::string& message) { Debug::Log("OnAdFailedToLoad : {}", message); }
void Interstitial_OnAdLoaded() { Debug::Log("ADMob Manager.Interstitial Loaded + {}", Ids().Full_ID); }

std::unique_ptr<AdMobSdk::Banner> LoadHiddenBanner(const std::string& unitId, AdMobSdk::BannerSize size,
                                                   AdMobSdk::BannerPosition position) {
  std::unique_ptr<AdMobSdk::Banner> banner = sdks.admob->CreateBanner(unitId, size, position);
  banner->Load();
  banner->onFailedToLoad = OnAdFailedToLoad;
  // Hidden at once, so the banner can load without appearing before a screen asks for it.
  banner->Hide();
  return banner;
}

/// Both heights are in density-independent units.
float BannerHeightFor(float screenHeight) {
  // The limits are inclusive: a height of 400 gives 32, and 401 already gives 50.
  if (screenHeight <= 400) return 32;
  if (screenHeight <= 720) return 50;
  if (screenHeight <= 1200) return 90;
  return 110;
}

}  // namespace

void AdMob_Manager::Describe(Fields& f) {
  AdBase::Describe(f);
  f("nativeAdLimit", nativeAdLimit);
}

void AdMob_Manager::OnDestroy() {
  // The ads go while the SDK that made them still stands.
  adBannerView.reset();
  adMediumView.reset();
  interstitial.reset();
  nativeAd.reset();
}

// Rewarded video

void AdMob_Manager::Init() {
  sdks.admob->Initialize(Ids().App_ID);
  // The SDK is told that the application is muted, which applies to the sound of its ads.
  sdks.admob->SetApplicationMuted(true);

  rewardBasedVideo = &sdks.admob->GetRewardedVideo();
  rewardBasedVideo->Load(Ids().Video_ID);
  rewardBasedVideo->onLoaded = [this] { HandleRewardBasedVideoLoaded(); };
  rewardBasedVideo->onRewarded = [this] { HandleRewardBasedVideoRewarded(); };
  rewardBasedVideo->onClosed = [this] { HandleRewardBasedVideoClosed(); };
  rewardBasedVideo->onFailedToLoad = [this](const std::string&) { OnAdFailedToLoad2(); };
}

bool AdMob_Manager::IsAdReady(Place place) {
  if (!rewardBasedVideo) return false;
  // A failed test starts a load, and the repeated question usually still answers no. Callers that
  // poll, such as the watering button, find the video once it has arrived.
  if (!rewardBasedVideo->IsLoaded()) ReLoadRewardedVideoAds(place);
  return rewardBasedVideo->IsLoaded();
}

void AdMob_Manager::ReLoadRewardedVideoAds(Place /*place*/) {
  if (rewardBasedVideo) rewardBasedVideo->Load(Ids().Video_ID);
}

void AdMob_Manager::ShowAd(Place place) {
  // This sets IsRewardShowAd, so every way out of AdMob_VideoAd_Show that shows nothing has to
  // call EndVideo. Otherwise the flag would stay up and AdManager would refuse each later video.
  AdBase::ShowAd(place);
  AdMob_VideoAd_Show();
}

void AdMob_Manager::AdMob_VideoAd_Show() {
  if (!rewardBasedVideo) return EndVideo();
  Debug::Log(rewardBasedVideo->MediationAdapterName());
  if (!rewardBasedVideo->IsLoaded()) return EndVideo();
  rewardBasedVideo->Show();
}

void AdMob_Manager::HandleRewardBasedVideoLoaded() { servicesPorts.mapBar->FreeCoinSetting(); }

void AdMob_Manager::HandleRewardBasedVideoRewarded() {
  AdManager::Instance->IsRewardShowAd = false;
  // The reward goes through a routine because it can be earned while the application is still
  // paused. Co_Reward holds it until the game is running again.
  StartRoutine(Co_Reward());
  ReLoadRewardedVideoAds(RewardVideoPlace);
}

void AdMob_Manager::HandleRewardBasedVideoClosed() {
  // Runs for watched and abandoned videos alike. EndVideo keeps the free continue only while an
  // earned reward is waiting.
  EndVideo();
  RunOnce(AdManager::HandlerSkipAds);
  ReLoadRewardedVideoAds(RewardVideoPlace);
}

void AdMob_Manager::OnAdFailedToLoad2() {
  // Every readiness test starts a load, so one may fail at any time. The callback then belongs to the video
  // that runs, on whichever network, or to the reward that waits.
  if (AdManager::Instance->IsRewardShowAd || IsRewardWaiting()) return;
  // With no video running and no reward due, a callback left by a request that started no video is
  // dropped here, so it cannot collect a later reward.
  AdManager::AdsRewardResult = nullptr;
}

// Banners and the interstitial

float AdMob_Manager::BannerHeightOn(const Display& display) {
  // Both values are divided by below, so a display that does not report them gets a height of 0.
  if (display.dotsPerInch <= 0 || display.pixels.y <= 0) return 0;
  const float density = display.dotsPerInch / 160;
  // Converts to density-independent units, looks up the height and scales it to the portrait
  // layout. At 320 dots per inch and 1920 pixels the density is 2 and the screen is 960 units
  // high. The banner is then 90 units or 180 pixels, which is 0.09375 of Engine::kPortrait.y.
  return density * BannerHeightFor(display.pixels.y / density) * (Engine::kPortrait.y / display.pixels.y);
}

void AdMob_Manager::Init_Banner() {
  using enum AdMobSdk::BannerSize;
  using enum AdMobSdk::BannerPosition;

  AdMob_Height = BannerHeightOn(Engine::Get().host().GetDisplay());
  adBannerView = LoadHiddenBanner(Ids().Banner_ID, Standard, Top);
  adMediumView = LoadHiddenBanner(Ids().Medium_ID, MediumRectangle, Bottom);
  LoadInterstitial({});
}

void AdMob_Manager::AdMob_Banner_Show() {
  // The flag keeps repeated calls away from the SDK. It is not set while there is no banner, so a
  // call made too early does not block a later one.
  if (isBannerShow || !adBannerView) return;
  isBannerShow = true;
  adBannerView->Show();
}

void AdMob_Manager::AdMob_Banner_Hide() {
  if (!isBannerShow || !adBannerView) return;
  isBannerShow = false;
  adBannerView->Hide();
}

void AdMob_Manager::AdMob_Medium_Show() {
  if (adMediumView) adMediumView->Show();
}

void AdMob_Manager::AdMob_Medium_Hide() {
  if (adMediumView) adMediumView->Hide();
}

void AdMob_Manager::AdMob_FullAd_Show() {
  // An ad that has not loaded is skipped and not shown later.
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdMob_Manager::LoadInterstitial(Action onLoaded) {
  interstitial = sdks.admob->CreateInterstitial(Ids().Full_ID);
  // The handlers are in place before Load, so an early result is not missed. Assigning the new
  // interstitial above also releases the one held before.
  interstitial->onClosed = [this] { OnAdClose(); };
  interstitial->onFailedToLoad = OnAdFailedToLoad;
  interstitial->onLoaded = std::move(onLoaded);
  interstitial->Load();
}

void AdMob_Manager::OnAdClose() {
  interstitial.reset();
  // An AdMob interstitial can be shown only once, so each close makes and loads its successor.
  // Unlike the first, these log their arrival.
  LoadInterstitial(Interstitial_OnAdLoaded);
}

}  // namespace velmorra
