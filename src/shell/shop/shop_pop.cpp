/*
 * Drives the gold shop: it fills the rows from the shop table, keeps the gold counter and the free
 * coin button current, and shows the sale and cooldown countdowns. OnInit makes sure TimeManager
 * has loaded its state first, because the button and the countdowns are read from it. Gold from a
 * chosen row or a rewarded video goes through GoldSetting, which adds it to the player's progress
 * before the counter shows it flying in. While it flies, the shop refuses to close.
 */
#include "shell/shop/shop_pop.h"

#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/display/countdown.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/dialog_manager.h"
#include "shell/rewards/free_coin.h"
#include "shell/rewards/free_coin_button.h"
#include "shell/rewards/gold_counter.h"
#include "shell/shop/shop_rows.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

constexpr auto kPlace = RewardVideoPlace::GameShop;
// Counted from 0, as an index into both the table and the grid's rows.
constexpr int kBestValueRow = 3;
/// The table's last rows are no packs of gold.
constexpr int kOtherProducts = 3;

}  // namespace

// Either lookup may give null, and nulls are dropped, so callers can loop over the result without
// a check.
std::vector<ShopPop*> ShopPop::All() {
  std::vector shops{DialogManager::Instance->GetDialog<ShopPop>(DialogIds::ShopPopup),
                    shellPorts.garden->GetShopPopup()};
  std::erase(shops, nullptr);
  return shops;
}

void ShopPop::OnCreate() {
  m_Grid = &Child<Grid>("Rows");
  m_scrollView = &Child<ScrollView>("List");
  restore_ = &Child<Restore>("NoAdsRow");
  saletime = &Child("SaleCountdown");
  freecoin = &Child<FreeCoinButton>("FreeCoin");
  m_nowgold = &Child<GoldCounter>("Gold");
  // The garden's own label catches up only once the counter has settled.
  m_nowgold->onSettled = [] {
    if (shellPorts.garden->IsOpen()) shellPorts.garden->UpdateGoldLabel();
  };
  OnClick(*this, "FreeCoin", [this] { freecoinclick(); });
  OnClick(*this, "Close", [this] { ExitClick(); });
}

void ShopPop::OnShown() {
  BackBaseDialog::OnShown();
  if (!shellPorts.garden->IsOpen()) AdMob_Manager::Instance->AdMob_Banner_Hide();
}

void ShopPop::OnHidden() {
  BackBaseDialog::OnHidden();
  if (GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch) && !Progress().AdsFreeChk) {
    AdMob_Manager::Instance->AdMob_Banner_Show();
  }
}

void ShopPop::OnInit() {
  FirebaseManager::Instance->LogEvent_AdLocation(0, "Shop_Validate");
  // A new player can get here from the first stage, before the map has read the stored cooldown.
  if (!TimeManager::Instance->timemanagerInitchk) TimeManager::Instance->Init();
  FreeCoinSetting();
  RefreshCountdowns();
  GridSetting();
  m_Grid->Reposition();
  m_scrollView->ResetPosition();
  m_nowgold->Refresh();
}

void ShopPop::GridSetting() {
  const std::vector<ShopList>& table = Tables().m_ShopList;
  const std::vector<ShopItem*> rows = m_Grid->node().GetAllInChildren<ShopItem>();
  // The sizes are signed, so a table with fewer than three entries gives a negative bound and the
  // loop does not run.
  for (int i = 0; i < std::min(std::ssize(table) - kOtherProducts, std::ssize(rows)); ++i) {
    // Init shows either the plain or the sale labels by the same flag that is tested below, so the
    // two must run together.
    rows[i]->Init(i);
    if (TimeManager::Instance->supersaletimechk) {
      rows[i]->SaleGoldSetting(table[i].gold, table[i].salegold);
    } else {
      rows[i]->GoldSetting(table[i].gold);
    }
    if (i == kBestValueRow) rows[i]->displaybestvalue();
  }
  restore_->Init(Restore::kRow);
  RestoreSetting();
}

void ShopPop::RestoreSetting() { restore_->SetOwned(Progress().AdsFreeChk); }

bool ShopPop::isAnimating() const { return m_nowgold->IsFlying(); }

void ShopPop::ExitClick() {
  if (isAnimating()) return;
  Close();
  if (shellPorts.garden->IsOpen()) shellPorts.garden->OnGoldShopClosed();
}

// The balance rises at once and the counter only plays it out, so the gold is already the player's
// while it still flies.
void ShopPop::GoldSetting(int rewardmoney) {
  Progress().AddGold(rewardmoney);
  WorldMapUI::instance->UpdateGoldLabel();
  m_nowgold->Gain(rewardmoney);
}

void ShopPop::AddMyGold() { m_nowgold->AddMyGold(); }

void ShopPop::FreeCoinSetting() { freecoin->SetReady(TimeManager::Instance->IsReadyAds(kPlace)); }

void ShopPop::freecoindisplay() { freecoin->SetReady(true); }

void ShopPop::DisableAdButton() { freecoin->SetReady(false); }

void ShopPop::freecoinclick() {
  // Asked again at the click, since the button may still show an earlier state.
  if (!TimeManager::Instance->IsReadyAds(kPlace)) return;
  AdManager::AdsRewardResult = nullptr;
  AdManager::Instance->ShowRewardedVideo(kPlace);
}

void ShopPop::VideoAdsRewardResult() {
  DisableAdButton();
  PayFreeReward(TimeManager::Instance->shopAdRemainTime, TimeManager::kShopCooldownKey,
                [this](int gold) { GoldSetting(gold); });
  // Updates the text now instead of waiting up to a second for TimeManager's routine.
  RefreshCountdowns();
}

void ShopPop::RefreshCountdowns() {
  TimeManager& timers = *TimeManager::Instance;
  if (timers.supersaletimechk) {
    saletimedisplay(timers.RefreshTimer(timers.m_supersaleremaintime, TimeManager::kSuperSale));
  }
  // This read can also end the cooldown: once it is due and a video is loaded, RefreshTimer calls
  // freecoindisplay on the shops and returns the empty text.
  SetRemainTimeText(timers.RefreshTimer(timers.shopAdRemainTime, TimeManager::kFreeCoin));
}

void ShopPop::SetRemainTimeText(std::string_view text) { freecoin->SetRemainTimeText(text); }

void ShopPop::saletimedisplay(std::string_view text) { ShowCountdown(*saletime, text); }

}  // namespace velmorra
