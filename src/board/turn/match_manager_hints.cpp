/*
 * Makes pieces pulse to point out a possible move or the cells that a stage wants noticed.
 * HintOffer and FocusShow each fill a list of their own with endless pulses and start a routine
 * that waits while the step is Wait, then empties that list through HintInit or FocusInit.
 */
#include "board/display/gravity_displayer.h"
#include "board/turn/match_manager.h"
#include "core/base/debug.h"

namespace velmorra {

void MatchManager::HintOffer() {
  // A second call while a hint runs would pulse the same pieces twice.
  if (m_HintOffer) return;
  for (Board* bd : GetHintBoard()) List_HintItem.push_back(StartPulse(*bd->m_Item));
  m_HintOffer = !List_HintItem.empty();
  if (m_HintOffer) StartRoutine(Co_StopHint());
}

Routine MatchManager::Co_StopHint() {
  if (List_HintItem.empty()) {
    Debug::LogError("대박, 셔플링를 먼저 했는데 힌트가 없는 경우가 발생??");
    co_return;
  }
  while (m_StepType == StepType::Wait) co_await NextFrame();
  HintInit();
}

void MatchManager::HintInit() {
  m_HintOffer = false;
  StopPulses(List_HintItem);
}

// Searches backwards from the last cell, and tries combinations only once no cell on the board
// offers a line. A line comes back with the piece to be moved added at the end.
std::vector<Board*> MatchManager::GetHintBoard() const {
  for (auto cell = m_ListBoard.rbegin(); cell != m_ListBoard.rend(); ++cell) {
    Board* bd = *cell;
    if (!bd->IsNowMatchSwitch()) continue;
    for (SQR_DIR side : {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT}) {
      std::vector<Board*> hint = GetPossibleMatch(bd->Neighbor(side), bd->m_Item->m_Color, Opposite(side));
      if (hint.empty()) continue;
      hint.push_back(bd);
      return hint;
    }
  }
  for (auto cell = m_ListBoard.rbegin(); cell != m_ListBoard.rend(); ++cell) {
    for (SQR_DIR side : kSides) {
      if (IsPossibleCombin(*cell, (*cell)->Neighbor(side))) return {*cell, (*cell)->Neighbor(side)};
    }
  }
  return {};
}

void MatchManager::FocusShow() {
  if (m_CSD.focus.empty()) return;
  m_IsFocus = true;
  for (int index : m_CSD.focus) {
    // Indices run row by row: if MaxX were 9, index 20 would be column 2, row 2.
    const Board* bd = GetBoard(index % MatchDefine::MaxX, index / MatchDefine::MaxX);
    if (bd && bd->m_Item) List_FocusItem.push_back(StartPulse(*bd->m_Item));
  }
  if (!List_FocusItem.empty()) StartRoutine(Co_StopFocus());
}

Routine MatchManager::Co_StopFocus() {
  while (m_StepType == StepType::Wait) co_await NextFrame();
  FocusInit();
}

void MatchManager::FocusInit() {
  m_IsFocus = false;
  StopPulses(List_FocusItem);
}

MatchManager::Pulse MatchManager::StartPulse(Item& item) {
  constexpr float kScale = 1.3f;
  constexpr float kSeconds = 0.7f;

  // From its own size, even if it is still squashed from landing.
  Node& piece = item.node();
  Tween pulse = tween::Value(piece, 1, kScale, kSeconds, [&piece](float scale) { piece.SetScale(scale); });
  return {&item, pulse.SetLoops(Tween::kForever, LoopType::Yoyo)};
}

void MatchManager::StopPulses(std::vector<Pulse>& pulses) {
  // The list is emptied before the loop, and each tween is killed before the scale is reset, or it
  // could write its own scale again.
  for (Pulse& pulse : std::exchange(pulses, {})) {
    pulse.tween.Kill();
    if (pulse.item) pulse.item->node().SetScale(1);
  }
}

void MatchManager::ShowGravity() {
  for (Board* head : m_ListDropHead) head->m_GravityDisplayer->Play();
}

}  // namespace velmorra
