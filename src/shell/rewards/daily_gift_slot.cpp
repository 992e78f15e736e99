/*
 * Draws one day of the gift cycle. Init fills in one or two rewards and returns the slot to a
 * neutral look, after which the popup marks it received or unlocks its button. A tap runs the
 * popup's action and then locks the button until the next redraw.
 */
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/display/number_text.h"
#include "shell/rewards/daily_gift_pop.h"
#include "shell/rewards/reward_pictures.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr int kGoldWidth = 65;
constexpr int kLastDayGoldWidth = 114;
constexpr int kBoosterWidth = 100;
constexpr int kLightningWidth = 80;
constexpr float kHammerShift = 10;

}  // namespace

void DailyGifSlot::OnCreate() {
  coverSprite = &Child("Received");
  shiningSprite = &Child("Shine");
  itemSprite1 = &Child<Sprite>("First/Item");
  countLabel1 = &Child<Label>("First/Count");
  itemSprite2 = &Child<Sprite>("Second/Item");
  countLabel2 = &Child<Label>("Second/Count");
  getButtonAnim = &Child<Animator>("Get");
  OnClick(*this, "Get", [this] { ReceiveButtonClicked(); });
}

void DailyGifSlot::Init(int slot, const DailyGift& data, Action onReceiveButtonAction) {
  slotNum = slot;
  onGetButtonAction = std::move(onReceiveButtonAction);
  // Init runs again at every redraw, so the tick and the glow of the earlier state have to go
  // first.
  ResetSlot();
  countLabel1->SetText(WithPlus(data.reward1));
  SetItemSprite(*itemSprite1, data.type1, data.name1);

  const bool hasSecond = data.type2 != DailyGiftPop::kNothing;
  itemSprite2->node().SetActive(hasSecond);
  countLabel2->node().SetActive(hasSecond);
  if (!hasSecond) return;
  countLabel2->SetText(WithPlus(data.reward2));
  SetItemSprite(*itemSprite2, data.type2, data.name2);
}

void DailyGifSlot::SetItemSprite(Sprite& sprite, int type, std::string_view name) const {
  // Reads slotNum, which Init must therefore set before it calls here; with seven days the last
  // slot is 6.
  const bool isLastDay = slotNum == DailyGiftPop::kDays - 1;
  sprite.picture = FindRewardPicture(name);
  // Rewards that are neither gold nor boosters keep this natural size.
  sprite.MakePixelPerfect();
  if (type == DailyGiftPop::kGold) FitToWidth(sprite, isLastDay ? kLastDayGoldWidth : kGoldWidth);
  if (type != DailyGiftPop::kBooster) return;
  FitToWidth(sprite, !isLastDay && name == "item_03" ? kLightningWidth : kBoosterWidth);
  // Writes 0 for the other boosters too, so that a shift from an earlier Init does not linger. The
  // last day keeps the position of its layout.
  if (!isLastDay) sprite.node().localPosition = {name == "item_01" ? kHammerShift : 0, 0, 0};
}

void DailyGifSlot::ResetSlot() {
  coverSprite->Hide();
  ActiveGetButton(false);
}

void DailyGifSlot::SetReceived() {
  coverSprite->Show();
  ActiveGetButton(false);
}

void DailyGifSlot::ActiveGetButton(bool enabled) {
  shiningSprite->SetActive(enabled);
  getButtonAnim->node().Require<Button>().SetInteractable(enabled);
  getButtonAnim->SetBool("BUTTON_POP", enabled);
}

void DailyGifSlot::ReceiveButtonClicked() {
  if (!onGetButtonAction) return;
  // The popup's action waits before it opens the offer, so locking the button right after it still
  // stops a second tap during that wait.
  Run(onGetButtonAction);
  ActiveGetButton(false);
}

}  // namespace velmorra
