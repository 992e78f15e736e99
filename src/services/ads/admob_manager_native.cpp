/*
 * Requests native ads, counts them against a daily limit and fills the bound widgets with what
 * arrives. A request first passes the day check and the limit, then waits until the loaded or the
 * failed callback clears the waiting flag. A loaded ad is kept and counted even when no widgets
 * are bound, but is drawn only when they are.
 */
#include "core/base/debug.h"
#include "core/save/date_time_manager.h"
#include "core/settings.h"
#include "engine/draw/sprite.h"
#include "engine/platform/host.h"
#include "engine/ui/label.h"
#include "services/ads/admob_manager.h"
#include "services/ads/admob_native_ad_ui.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

using Asset = AdMobSdk::NativeAd::Asset;

bool Track(AdMobSdk::NativeAd& ad, Asset asset, std::string_view assetName, Node& widget) {
  const bool registered = ad.Register(asset, widget);
  if (!registered) Debug::Log("Failed to register the native ad's {}", assetName);
  return registered;
}

}  // namespace

// The day's count is left alone, so binding new widgets does not renew the limit.
void AdMob_Manager::InitNativeAd(Admob_NativeAdUI* ui) {
  nativeAdUI = ui;
  isWaitingRequest = false;
  isNativeADLoadSucceedFirstTime = false;
}

void AdMob_Manager::RequestNativeAd() {
  CheckAndResetWatchedNativeAdCount();
  // The comparison is strict: with a limit of 300, a count of 300 still lets a request through and
  // 301 stops it. Only loaded ads are counted, so failures use up nothing.
  if (isWaitingRequest || IsOverNativeADLimit()) return;

  // Set before the call, so that a callback run from inside it can still clear the flag.
  isWaitingRequest = true;
  sdks.admob->LoadNativeAd(
      Settings::Current().services.admob.NativeAd_ID,
      [this](std::unique_ptr<AdMobSdk::NativeAd> ad) { HandleUnifiedNativeAdLoaded(std::move(ad)); },
      [this](const std::string&) { HandleNativeAdFailedToLoad(); });
}

void AdMob_Manager::CheckAndResetWatchedNativeAdCount() {
  const DateTime latest = Velmorra_DateTimeManager::Instance->LatestDay();
  if (Velmorra_DateTimeManager::DaysBetween(latest.Date(), LocalNow().Date()) > 0) {
    ResetAndSaveWatchedNativeAdCount();
  }
}

void AdMob_Manager::ResetAndSaveWatchedNativeAdCount() {
  isNativeADLoadSucceedFirstTime = false;
  currentWatchedNativeAdCount = 0;
  Velmorra_DateTimeManager::Instance->SetLatestDay(LocalNow());
  Velmorra_DateTimeManager::Instance->SaveLatestDay();
}

void AdMob_Manager::HandleUnifiedNativeAdLoaded(std::unique_ptr<AdMobSdk::NativeAd> ad) {
  isWaitingRequest = false;
  nativeAd = std::move(ad);
  ++currentWatchedNativeAdCount;
  isNativeADLoadSucceedFirstTime = true;
  if (nativeAdUI) ShowNativeAd();
}

// Needs both the ad and the widgets, as it dereferences them unchecked.
void AdMob_Manager::ShowNativeAd() {
  AdMobSdk::NativeAd& ad = *nativeAd;
  Admob_NativeAdUI& ui = *nativeAdUI;

  ui.headline->SetText(ad.headline);
  Track(ad, Asset::Headline, "headline", ui.headline->node());
  ui.callToAction->SetText(ad.callToAction);
  Track(ad, Asset::CallToAction, "call to action", ui.callToAction->node());

  if (!ad.images.empty() && !ui.images.empty()) {
    ui.images.front()->picture = ad.images.front();
    for (Sprite* image : ui.images) Track(ad, Asset::Image, "image", image->node());
  }

  ui.body->SetText(ad.body);
  Track(ad, Asset::Body, "body", ui.body->node());

  Node& logo = ui.choices->node();
  ui.choices->picture = ad.adChoicesLogo;
  // Without a logo nothing is registered, and a logo that fails to register is hidden.
  logo.SetActive(ad.adChoicesLogo && Track(ad, Asset::AdChoicesLogo, "ad-choices logo", logo));
}

}  // namespace velmorra
