/*
 * Plays the opening of a gold box in three steps: the closed box animates, an animation event
 * swaps it for an opened copy, and that copy opens the gift popup after a second. Both boxes lock
 * input for their own part and release it when hidden. The popup has the gold paid at once but
 * reports it to the map's counter when it is hidden.
 */
#include "shell/map/gold_box.h"

#include "engine/motion/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/display/number_text.h"
#include "shell/map/stage_item_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr float kOpenedBoxSeconds = 1;

}  // namespace

void GoldBox::Describe(Fields& f) { f("OpenGoldBox", opened_); }

void GoldBox::OnCreate() {
  m_Animator = &node().Require<Animator>();
  m_Animator->On("ChangeGoldBox", [this] { ChangeGoldBox(); });
}

void GoldBox::openAniSetting() {
  // The lock is released in OnHidden, so a box that is not live must not take it.
  if (!IsLive()) return;
  opening_ = true;
  m_Animator->SetBool("BOX_OPEN", true);
  LockInput();
}

void GoldBox::ChangeGoldBox() {
  node().Hide();
  Node& picture = opened_->Instantiate(StageItemManager::Instance->node().Parent());
  picture.SetPosition(node().Position());
}

void GoldBox::OnHidden() {
  // A closed box can also be hidden without having been opened; the flag keeps that from releasing
  // a lock it does not hold.
  if (std::exchange(opening_, false)) UnlockInput();
}

void OpenGoldBox::OnShown() {
  PlaySound("buy");
  LockInput();
  StartRoutine(ShowGift());
}

Routine OpenGoldBox::ShowGift() {
  co_await Seconds(kOpenedBoxSeconds);
  DialogManager::Instance->Open(DialogIds::SpecialGiftPopup);
  node().Hide();
}

void OpenGoldBox::OnHidden() {
  UnlockInput();
  node().Destroy();
}

void Special_Gift::OnCreate() {
  gold_label = &Child<Label>("Amount");
  OnClick(*this, "OK", [this] { BackButtonClick(); });
}

void Special_Gift::GiftGodeSetting() {
  gold_label->SetText(WithPlus(Gold));
  // Added up, so that a second OnInit before the popup is hidden does not lose the first amount.
  uncounted_ += StageItemManager::Instance->PayOpenedBox();
}

void Special_Gift::OnHidden() {
  BackBaseDialog::OnHidden();
  if (uncounted_ > 0) WorldMapUI::instance->ShowGoldGain(std::exchange(uncounted_, 0));
}

}  // namespace velmorra
