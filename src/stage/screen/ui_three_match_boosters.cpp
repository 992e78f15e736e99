/*
 * Lets the player arm a booster, spend it on a cell, and see its scene before it acts.
 * CashItemSelect checks the step and the stock, then arms through Arm, which sets SelectCashItem,
 * the overlay, the buttons and the touch state together. CashItemUse takes the cell, starts
 * C0_CashItemUse with a copy of the armed booster, and at once takes one from the stock and
 * disarms. The routine holds the board's input until its scene calls the ability. FindBoosters has
 * to run before the rest, since the other methods use the nodes it stores.
 */
#include <fmt/core.h>

#include "board/turn/match_manager.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "specials/abilities/ability_manager.h"
#include "stage/popups/item_buy_pop.h"
#include "stage/screen/ui_three_match.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra {
namespace {

using CashItem = UI_ThreeMatch::CashItem;

/// The aiming overlay has this depth, and the armed button is raised over it.
constexpr int kOverlayDepth = 1000;

constexpr Vec3 kHammerOffset{200, -100, 0};
constexpr float kHammerSeconds = 0.55f;
constexpr Vec3 kStrikeOffset{0, 15, 0};
constexpr float kStrikeSeconds = 0.35f;

int IndexOf(CashItem booster) { return static_cast<int>(booster); }

int StockOf(int booster) { return Progress().MyItemCnt[booster]; }

// Safe to repeat with the same flag, which Arm relies on as it calls this for every button each
// time. The shift is 1001, so a graphic at depth 5 goes to 1006 and later back to 5. This holds
// only while resting depths are at most 1000; a higher one would count as raised already.
void SetRaised(Node& button, bool raised) {
  for (Graphic* graphic : button.GetAllInChildren<Graphic>()) {
    if (raised != (graphic->depth > kOverlayDepth)) graphic->depth += (raised ? 1 : -1) * (kOverlayDepth + 1);
  }
}

// Whatever is neither Hammer nor Bomb becomes the lightning ability, so None must be ruled out
// before, as CashItemUse does.
Routine AbilityOf(CashItem booster, Board* board) {
  AbilityManager& abilities = *AbilityManager::Instance;
  if (booster == CashItem::Hammer) return abilities.Hammer(board);
  return booster == CashItem::Bomb ? abilities.CrossBomb(board) : abilities.ColorThunder(board);
}

}  // namespace

void UI_ThreeMatch::FindBoosters() {
  for (size_t i = 0; i < cash_item_buttons_.size(); ++i) {
    // Slots are numbered from 0 but the buttons inside them from 1: Booster0 holds C_Item1.
    Node& slot = Child(fmt::format("Booster{}", i));
    cash_item_buttons_[i] = &slot.Child(fmt::format("C_Item{}", i + 1));
    List_CashItemLabel[i] = &slot.Child("Stock/Count").Require<Label>();
    List_CashItemPlus[i] = &slot.Child("Plus");
    CashItemCovers[i] = &slot.Child("Cover");
    CashItemEffect[i] = &slot.Child("Unlocked");
  }
  UI_Block = &Child("Aiming");
  UI_JellyMonText = &Child("JellyMonHint");
}

void UI_ThreeMatch::CashItemInit() {
  for (int i = 0; i < GameData::kBoosterCount; ++i) {
    // The cover is set before CashItemUpdate, which reads from it whether the booster is open.
    CashItemCovers[i]->SetActive(Progress().CashItemCover[i]);
    CashItemCovers[i]->GetInChildren<Label>()->SetNumber(TutorialManager::Instance->itemUnlockLevels.at(i));
    CashItemEffect[i]->Hide();
    CashItemUpdate(i);
  }
}

void UI_ThreeMatch::CashItemUpdate(int index) {
  const bool open = !CashItemCovers[index]->IsActive();
  const int stock = StockOf(index);
  List_CashItemLabel[index]->SetNumber(stock);
  // The count is switched through its parent, so the whole stock badge goes with it. An open
  // booster shows either the badge or the plus, and a covered one shows neither.
  List_CashItemLabel[index]->node().Parent()->SetActive(open && stock > 0);
  List_CashItemPlus[index]->SetActive(open && stock <= 0);
}

void UI_ThreeMatch::TutorialCashItemInit(int index) {
  CashItemEffect[index]->Show();
  // The cover must be gone before the update, or the booster would still count as locked and show
  // neither stock nor plus.
  CashItemCovers[index]->Hide();
  CashItemUpdate(index);
}

void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
  // Choosing the armed booster again changes nothing; disarming takes an explicit None.
  if (MatchManager::Instance->m_StepType != StepType::Wait || c_item == SelectCashItem) return;
  if (c_item == CashItem::None || StockOf(IndexOf(c_item)) > 0) return Arm(c_item);
  // An empty booster is not armed, and whichever one was armed before stays so behind the offer.
  if (auto* offer = DialogManager::Instance->Open<ItemBuyPop>(DialogIds::ItemBuyPopup)) {
    offer->SetItem(IndexOf(c_item));
  }
}

// The one place that changes what is armed, so that the screen and the board always agree with it.
void UI_ThreeMatch::Arm(CashItem c_item) {
  constexpr int kFirstAimingHint = 1420;
  SelectCashItem = c_item;
  const bool armed = c_item != CashItem::None;
  UI_Block->SetActive(armed);
  Node& hint = Child("AimingHint");
  hint.SetActive(armed);
  // The hint texts lie in the order of the enum, so Bomb, with index 1, reads text 1421.
  // Reordering CashItem would mix them up.
  if (armed) hint.GetInChildren<Label>()->SetText(Localized(kFirstAimingHint + IndexOf(c_item)));
  for (int i = 0; i < GameData::kBoosterCount; ++i) {
    // None has index -1, which matches no button, so disarming lowers them all.
    SetRaised(*cash_item_buttons_[i], i == IndexOf(c_item));
    cash_item_buttons_[i]->Child("Armed").SetActive(i == IndexOf(c_item));
  }
  RestoreTouchState();
}

void UI_ThreeMatch::RestoreTouchState() {
  MatchManager::Instance->SetTouchState(SelectCashItem == CashItem::None ? TouchState::Switching
                                                                         : TouchState::CashItemUse);
}

void UI_ThreeMatch::JellyMon_Select(bool selected) {
  // Aiming and this prompt share the overlay, so ending the prompt must not remove it while a
  // booster is armed.
  UI_Block->SetActive(selected || SelectCashItem != CashItem::None);
  UI_JellyMonText->SetActive(selected);
}

void UI_ThreeMatch::CashItemUse(Board* board) {
  if (SelectCashItem == CashItem::None) return;
  const bool colored = board->IsItemExist() && board->m_Item->m_Color != ColorType::None;
  // Lightning needs a coloured piece. A refused press costs nothing and leaves the booster armed
  // for another cell.
  if (SelectCashItem == CashItem::Lightning && !colored) return;
  StartRoutine(C0_CashItemUse(board, SelectCashItem));
  CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
  // The index is taken first because Arm(None) at the end overwrites SelectCashItem.
  const int index = IndexOf(SelectCashItem);
  Progress().AddItem(index, -1);
  CashItemUpdate(index);
  CashItemEffect[index]->Hide();
  Arm(CashItem::None);
}

Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem c_item) {
  // The board stays as the player saw it until the booster acts.
  MatchManager::Instance->HoldInput();
  Routine act = AbilityOf(c_item, board);
  // Refers to the routine held in this coroutine's frame, which lives on while the scene is
  // awaited. It moves that routine out, so a scene may call it only once.
  const Action ability = [this, &act] {
    MatchManager::Instance->ReleaseInput();
    StartRoutine(std::move(act));
  };
  if (c_item == CashItem::Hammer) {
    co_await Co_Hammer_Scene(board, ability);
  } else if (c_item == CashItem::Bomb) {
    co_await Co_Bomb_Scene(board, ability);
  } else {
    co_await Co_Thunder_Scene(board, ability);
  }
  // Counted after the scene has ended, while the stock already fell at the press.
  ++CashUseCnt[IndexOf(c_item)];
}

Routine UI_ThreeMatch::Co_Hammer_Scene(Board* board, Action ability) {
  const Lease<Animator> hammer = &TakeEffect(PF_Cash_Hammer, board->GetBoardPos()).Require<Animator>();
  hammer->node().localPosition += kHammerOffset;
  co_await Seconds(kHammerSeconds);
  // The ability acts at the blow, 0.55 s in, and the hammer then plays out its animation. The
  // lease is tested after each wait because the object may be gone by then.
  ability();
  while (hammer && hammer->IsPlaying()) co_await NextFrame();
  if (hammer) ObjectPool::Instance->Restore(hammer->node());
}

Routine UI_ThreeMatch::Co_Bomb_Scene(Board* board, Action ability) {
  return Co_StrikeScene(PF_Cash_Bomb, board, std::move(ability));
}

Routine UI_ThreeMatch::Co_Thunder_Scene(Board* board, Action ability) {
  return Co_StrikeScene(PF_Cash_Thunder, board, std::move(ability));
}

// Unlike the hammer, a strike does not wait for an animation: after 0.35 s the ability starts and
// the effect goes straight back to the pool.
Routine UI_ThreeMatch::Co_StrikeScene(const Template* scene, Board* board, Action ability) {
  const Lease<Node> booster = &TakeEffect(scene, board->GetBoardPos());
  booster->localPosition += kStrikeOffset;
  co_await Seconds(kStrikeSeconds);
  ability();
  if (booster) ObjectPool::Instance->Restore(*booster);
}

}  // namespace velmorra
