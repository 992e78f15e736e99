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
  OnClick(*this, "Get", [this] { ReceiveButtonClicked(); });
}

void DailyGifSlot::Init(int slot, const DailyGift& data, Action onReceiveButtonAction) {
  slotNum = slot;
  onGetButtonAction = std::move(onReceiveButtonAction);
  ResetSlot();
  ShowReward(Child("First"), data.type1, data.name1, data.reward1);
  Child("Second").SetActive(data.type2 != DailyGiftPop::kNothing);
  ShowReward(Child("Second"), data.type2, data.name2, data.reward2);
}

void DailyGifSlot::ShowReward(Node& place, int type, std::string_view name, int amount) const {
  place.Child("Count").Require<Label>().SetText(WithPlus(amount));
  SetItemSprite(place.Child("Item").Require<Sprite>(), type, name);
}

void DailyGifSlot::SetItemSprite(Sprite& sprite, int type, std::string_view name) const {
  const bool isLastDay = slotNum == DailyGiftPop::kDays - 1;
  sprite.picture = FindRewardPicture(name);
  sprite.MakePixelPerfect();
  if (type == DailyGiftPop::kGold) FitToWidth(sprite, isLastDay ? kLastDayGoldWidth : kGoldWidth);
  if (type != DailyGiftPop::kBooster) return;
  FitToWidth(sprite, !isLastDay && name == "item_03" ? kLightningWidth : kBoosterWidth);
  if (!isLastDay) sprite.node().localPosition = {name == "item_01" ? kHammerShift : 0, 0, 0};
}

void DailyGifSlot::ResetSlot() {
  Child("Received").Hide();
  ActiveGetButton(false);
}

void DailyGifSlot::SetReceived() {
  Child("Received").Show();
  ActiveGetButton(false);
}

void DailyGifSlot::ActiveGetButton(bool enabled) {
  Child("Shine").SetActive(enabled);
  Child<Button>("Get").SetInteractable(enabled);
  Child<Animator>("Get").SetBool("BUTTON_POP", enabled);
}

void DailyGifSlot::ReceiveButtonClicked() {
  if (!onGetButtonAction) return;
  Run(onGetButtonAction);
  ActiveGetButton(false);
}

}  // namespace velmorra
