/*
 * Picks an adapter for each rewarded video and routes the reward when the adapter reports it. A
 * request passes through ChooseAdapter to the adapter's ShowAd, and the reward comes back later
 * through GameReward. Between the two, IsRewardShowAd blocks a second video, while AdsRewardResult
 * and the game manager's gamecontinuefree tell where the reward belongs. Banners and interstitials
 * bypass the list of adapters and go straight to AdMob.
 */
#include "services/ads/ad_manager.h"

#include "core/base/debug.h"
#include "core/game_manager.h"
#include "services/ads/admob_manager.h"
#include "services/ports.h"

namespace velmorra {

void AdManager::Describe(Fields& f) {
  f("AdManagers", AdManagers)("ShowIndex", ShowIndex);
  // An empty list passes with any index, because ChooseAdapter tests for emptiness before it uses
  // ShowIndex.
  if (!AdManagers.empty() && (ShowIndex < 0 || ShowIndex >= std::ssize(AdManagers))) {
    f.Fail("ShowIndex is no index of AdManagers");
  }
}

void AdManager::OnCreate() {
  Instance = this;
  for (AdBase* adapter : AdManagers) {
    // An exception from one adapter is logged here, so the adapters after it are still
    // initialised.
    try {
      adapter->Init();
    } catch (const std::exception& error) {
      Debug::LogError("{}.Init Error: {}", adapter->ClassName(), error.what());
    }
  }
}

bool AdManager::IsAdRewardedReady(RewardVideoPlace place) {
  for (AdBase* adapter : AdManagers) {
    if (adapter->IsAdReady(place)) return adapter->IsAdReady(place);
  }
  return false;
}

bool AdManager::ShowRewardedVideo(RewardVideoPlace place) {
  if (IsRewardShowAd) return false;
  AdBase* adapter = ChooseAdapter(place);
  if (!adapter) {
    // Left up, the flag would turn the next reward of any video into a continue.
    if (!AdBase::IsRewardWaiting()) GameManager::Instance->gamecontinuefree = false;
    return false;
  }
  adapter->ShowAd(place);
  return true;
}

bool AdManager::ShowRewardedVideo(RewardVideoPlace place, Action callback) {
  AdsRewardResult = std::move(callback);
  return ShowRewardedVideo(place);
}

AdBase* AdManager::ChooseAdapter(RewardVideoPlace place) {
  // The preferred adapter is asked first, and then the list from its start. With ShowIndex at 1
  // and three adapters, the order is 1, 0, 1, 2 until one is ready.
  if (!AdManagers.empty() && AdManagers[ShowIndex]->IsAdReady(place)) return AdManagers[ShowIndex];
  for (int index = 0; AdBase * adapter : AdManagers) {
    Debug::Log("{}. IsAdReady : {} / adType: {}", index++, adapter->IsAdReady(place) ? "True" : "False",
               adapter->ClassName());
    if (adapter->IsAdReady(place)) return adapter;
  }
  return nullptr;
}

void AdManager::GameReward() {
  const ServicesPorts& ports = servicesPorts;
  // The order decides who is paid: a free continue comes before an open gold shop, that before the
  // shop popup, and a stored callback after these. With none of them, the map bar gets the reward.
  if (GameManager::Instance->gamecontinuefree) {
    ports.popups->CloseAll();
    ports.play->ContinueBonus(ports.continueOffer->ContinueType());
  } else if (ports.gardenShop->IsGardenGoldShopOpen()) {
    ports.gardenShop->OnGoldShopRewardVideoEnd();
  } else if (ports.popups->IsActive(DialogIds::ShopPopup)) {
    ports.popups->PayShopVideoReward();
  } else {
    Debug::Log("AdManager.GameReward().adsRewardResult : {}", AdsRewardResult ? "Action" : "");
    if (AdsRewardResult) {
      RunOnce(AdsRewardResult);
    } else {
      ports.mapBar->DisableAdButton();
      ports.mapBar->VideoAdsRewardResult();
    }
  }
  // Cleared on every branch, so the next video's reward is not taken for a continue as well.
  GameManager::Instance->gamecontinuefree = false;
}

void AdManager::Banner_Top_Show() { AdMob_Manager::Instance->AdMob_Banner_Show(); }
void AdManager::Banner_Top_Hide() { AdMob_Manager::Instance->AdMob_Banner_Hide(); }
void AdManager::Banner_Bottom_Show() { AdMob_Manager::Instance->AdMob_Medium_Show(); }
void AdManager::Banner_Bottom_Hide() { AdMob_Manager::Instance->AdMob_Medium_Hide(); }

void AdManager::ShowInterstitial(const Action& interstitialCall) {
  AdMob_Manager::Instance->AdMob_FullAd_Show();
  Run(interstitialCall);
}

}  // namespace velmorra
