/*
 * Runs the daily claim from the list of past claim times, whose length is also the index of the
 * next slot to unlock. SetSlots draws the slots from that list and from isNewDailyGift, which
 * CheckPendingGift sets. A tap waits briefly and opens a two-button offer. One button plays a
 * rewarded video, the other skips it, and both routes pay through ShowRewardAnim, which records
 * the claim and redraws.
 */
#include "shell/rewards/daily_gift_pop.h"

#include "engine/platform/host.h"
#include "engine/ui/button.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kOfferDelay = 0.2f;
constexpr int kDoubleTitleText = 362;
constexpr int kDoubleNoticeText = 357;
constexpr int kDoubleText = 358;
constexpr int kSingleText = 360;

}  // namespace

bool DailyGiftPop::CheckPendingGift() {
  std::vector<DateTime>& claims = Progress().DailyGiftTimes;
  // Compares calendar dates, not elapsed hours: after a claim at 23:59 the next gift is pending
  // one minute later.
  const bool pending = claims.empty() || claims.back().Date() != LocalNow().Date();
  // On the day of the seventh claim the full list stays, so all seven slots show as received; the
  // next day it is emptied and slot 0 comes up again.
  if (pending && claims.size() >= kDays) claims.clear();
  return GameManager::Instance->isNewDailyGift = pending;
}

void DailyGiftPop::OnCreate() {
  slots = node().GetAllInChildren<DailyGifSlot>();
  OnClick(*this, "Close", [this] { Close(); });
  OnClick(*this, "OK", [this] { Close(); });
}

void DailyGiftPop::SetSlots() {
  const std::vector<DailyGift>& datas = Tables().m_DailyGifts;
  const size_t claimed = Progress().DailyGiftTimes.size();
  for (size_t i = 0; i < std::min(slots.size(), datas.size()); ++i) {
    slots[i]->Init(i, datas[i], [this] { OnGetButtonClicked(); });
    if (i < claimed) slots[i]->SetReceived();
    if (i == claimed && GameManager::Instance->isNewDailyGift) {
      NewGiftIdx = i;
      slots[i]->ActiveGetButton(true);
    }
  }
}

void DailyGiftPop::OnGetButtonClicked() {
  if (GameManager::Instance->isNewDailyGift) StartRoutine(OpenShowAdsPopup());
}

Routine DailyGiftPop::OpenShowAdsPopup() {
  co_await Seconds(kOfferDelay);
  // The popup can be closed during the delay, and the callbacks below capture it.
  if (IsClosing()) co_return;
  OneButtonPopup::TitleIndex = kDoubleTitleText;
  OneButtonPopup::NoticeIndex = kDoubleNoticeText;
  OneButtonPopup::Count = 0;
  OneButtonPopup::ImageName.clear();
  OneButtonPopup::OKButtonTextIdx = kDoubleText;
  OneButtonPopup::OKButtonAction = [this] { ShowAds(); };
  TwoButtonPopup::CloseButtonTextIdx = kSingleText;
  TwoButtonPopup::CloseButtonAction = [this] { ShowRewardAnim(false); };
  auto* offer = DialogManager::Instance->Open<TwoButtonPopup>(DialogIds::TwoButtonPopup_OnlyText);
  if (!offer) co_return;
  OneButtonPopup::isBackButtonWithoutCallback = true;
  // The tap switched the slot's button off, so a player who leaves the offer without claiming
  // needs this redraw to get it back.
  offer->CloseCall = [this] {
    SetSlots();
    OneButtonPopup::isBackButtonWithoutCallback = false;
  };
}

void DailyGiftPop::ShowAds() {
  constexpr auto kPlace = RewardVideoPlace::DailyRewardMultiply;
  if (!AdManager::Instance->IsAdRewardedReady(kPlace)) return;
  AdManager::HandlerSkipAds = [] {};
  AdManager::Instance->ShowRewardedVideo(kPlace, [this] { ShowRewardAnim(true); });
}

void DailyGiftPop::ShowRewardAnim(bool isAdReward) {
  // The claim is recorded only after a successful payout, and before SetSlots, which counts the
  // recorded claims.
  if (DialogManager::Instance->GetDailyGift(isAdReward)) SaveDailyGiftTimes();
  SetSlots();
}

void DailyGiftPop::SaveDailyGiftTimes() {
  Progress().DailyGiftTimes.push_back(LocalNow());
  Progress().SaveDailyGiftTimes();
}

}  // namespace velmorra
