/*
 * Turns touches on pieces into swaps, item uses and jelly monster drops, as the match's touch
 * state demands. A press stores the first piece in Swap_A, entering a neighbour stores Swap_B and
 * starts the swap, and a release closes the gesture. These fields are shared by the pieces of a
 * scene, so one gesture is open at a time.
 */
#include "board/pieces/item.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"

namespace velmorra {

bool Item::TakesGestures() const {
  // A piece that has left its cell may still point to it, so the cell has to agree.
  return m_Board && m_Board->m_Item == this && MatchManager::Instance->IsWaitingForPlayer();
}

void Item::OnPress(const PointerEvent& /*event*/) {
  if (!TakesGestures()) return;
  OnClickItem(this);

  const TouchState touch = MatchManager::Instance->m_TouchState;
  if (touch == TouchState::CashItemUse) {
    boardPorts.view->CashItemUse(m_Board);
  } else if (touch != TouchState::NotTouch) {
    Swap_A = this;
    SwitchingTouch = false;
    SwitchStart = touch == TouchState::Switching;
  }
}

void Item::OnEnter(const PointerEvent& /*event*/) {
  if (this == Swap_A || !TakesGestures()) return;

  const TouchState touch = MatchManager::Instance->m_TouchState;
  // SwitchStart falls with the first swap, so one press gives one swap at most. A jelly monster
  // drop needs no neighbour, and Swap_B follows the finger.
  const bool swaps = touch == TouchState::Switching && SwitchStart && CheackNeighbor(Swap_A);
  if (!swaps && touch != TouchState::JellyMonDrop) return;
  Swap_B = this;
  SwitchingTouch = true;
  SwitchStart = false;
  if (swaps) MatchManager::Instance->Switching(Swap_A, Swap_B);
}

void Item::OnRelease(const PointerEvent& /*event*/) {
  SwitchStart = false;
  if (TakesGestures() && MatchManager::Instance->m_TouchState == TouchState::JellyMonDrop) {
    boardPorts.abilities->JellyMonDrop(m_Board);
  }
}

bool Item::CheackNeighbor(const Item* item) const {
  return item && std::ranges::any_of(kSides, [&](SQR_DIR side) {
           const Board* bd = m_Board->Neighbor(side);
           return bd && bd->m_Item == item;
         });
}

void Item::ForgetGesture() {
  Swap_A = Swap_B = nullptr;
  SwitchStart = SwitchingTouch = false;
}

}  // namespace velmorra
