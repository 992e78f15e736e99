// The grants that the map shows, and its free coin.

#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "services/ads/ad_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/rewards/free_coin.h"
#include "shell/rewards/free_coin_button.h"
#include "shell/rewards/gold_counter.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

constexpr auto kPlace = RewardVideoPlace::WorldMap_TopRight;
constexpr int kGainedItemWidth = 100;

}  // namespace

// The balance is credited before anything is shown, so the gold counts even when the map is not
// live and ShowGoldGain returns at once.
void WorldMapUI::GoldSetting(int rewardmoney) {
  Progress().AddGold(rewardmoney);
  ShowGoldGain(rewardmoney);
}

void WorldMapUI::ShowGoldGain(int amount) {
  if (!IsLive()) return;
  // The counter's onSettled callback, set in OnCreate, releases this lock once the gain has
  // settled.
  LockInput();
  goldLabel->Gain(amount);
}

void WorldMapUI::EnableGoldAnim(bool enabled) { goldLabel->EnableGoldAnim(enabled); }

void WorldMapUI::AddMyGold() { goldLabel->AddMyGold(); }

void WorldMapUI::ShowAddItemAnimation(std::string_view itemName) {
  if (itemName.empty() || !IsLive()) return;
  LockInput();
  Sprite& item = Child<Sprite>("ItemGain/Item");
  item.picture = FindRewardPicture(itemName);
  FitToWidth(item, kGainedItemWidth);
  // Hiding first makes the following Show a fresh activation, even if an earlier gain is still on
  // screen.
  addItemsAni->Hide();
  addItemsAni->Show();
}

void WorldMapUI::EndAddItemAnimation() {
  // Pairs with the lock in ShowAddItemAnimation. The call comes from the animator's end event
  // through AddItemsAni, or from OnHidden.
  UnlockInput();
  addItemsAni->Hide();
}

void WorldMapUI::OnHidden() {
  // A map hidden in mid-animation may not get the end event, so the lock is released here. The
  // active test avoids an unlock when no item animation is running.
  if (addItemsAni->IsActive()) EndAddItemAnimation();
}

void AddItemsAni::OnCreate() {
  node().Require<Animator>().On("EndAnimation", [this] { EndAnimation(); });
}

void WorldMapUI::FreeCoinSetting() {
  // Until the timers are read, the cooldown is unknown.
  const TimeManager& timers = *TimeManager::Instance;
  freecoin->SetReady(timers.timemanagerInitchk && timers.IsReadyAds(kPlace));
}

void WorldMapUI::freecoindisplay() { freecoin->SetReady(true); }

void WorldMapUI::DisableAdButton() { freecoin->SetReady(false); }

void WorldMapUI::SetTopRightAdRemainText(std::string_view text) { freecoin->SetRemainTimeText(text); }

void WorldMapUI::freecoinclick() {
  const FreeReward* reward = CurrentFreeReward();
  // The click is ignored without a reward to offer, under an input lock or during the cooldown.
  // The ad itself starts only once the offer's callback runs.
  if (!reward || IsInputLocked() || !TimeManager::Instance->IsReadyAds(kPlace)) return;
  OfferVideoReward(reward->reward, PictureNameOf(*reward), [this] { StartRoutine(ShowAd()); });
}

Routine WorldMapUI::ShowAd() {
  co_await NextFrame();
  co_await NextFrame();
  // The button is disabled before the payout, which then sets the cooldown's remaining time.
  AdManager::Instance->ShowRewardedVideo(kPlace, [this] {
    DisableAdButton();
    VideoAdsRewardResult();
  });
}

void WorldMapUI::VideoAdsRewardResult() {
  if (const FreeReward* reward = CurrentFreeReward(); reward && reward->type == kFreeBooster) {
    Debug::Log("TopUI ad Reward item type: {}", reward->kind);
  }
  TimeManager& timers = *TimeManager::Instance;
  // Gold goes through GoldSetting, so a free coin is credited and animated like other grants on
  // the map. The timer is passed on first and read again below for the countdown text.
  PayFreeReward(timers.worldMapTopRightAdRemainTime, TimeManager::kMapCooldownKey,
                [this](int gold) { GoldSetting(gold); });
  SetTopRightAdRemainText(timers.RefreshTimer(timers.worldMapTopRightAdRemainTime, TimeManager::kFreeCoin));
}

}  // namespace velmorra
