/*
 * Gives the steps of a turn their shared work: a guard that leaves the item chain when no move is
 * pending, the exit from that chain, and two board checks that a step can run each frame. The
 * guard and the exit both lead to the Mission step. The checks act on settled pieces, so one that
 * is still falling is left for a later call.
 */
#include "board/steps/base_step.h"

#include "board/blockers/colored_panels.h"
#include "board/goals/mission_manager.h"
#include "board/steps/bear_steps.h"
#include "board/turn/match_manager.h"

namespace velmorra {
namespace {

/// The first feeding cell whose piece the ring draws in, as an index of the ring cell's directions.
std::optional<int> FindFeeder(const RingPanel& ring) {
  const Board& cell = *ring.m_Board;
  for (int i = 0; i < std::ssize(cell.PossibleDrop_Dirs); ++i) {
    const Board* feeder = cell.Neighbor(cell.PossibleDrop_Dirs[i]);
    if (feeder && feeder->Holds(ItemType::Normal) && feeder->m_Item->m_Color == ring.m_Color &&
        feeder->IsItemSettled() && feeder->IsPanelItemDrop()) {
      return i;
    }
  }
  return std::nullopt;
}

}  // namespace

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance), MissionMgr(MissionManager::Instance) {}

bool BaseStep::SpecialItmeStep_Before() {
  if (isItemStep) return false;
  if (MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0) BearJumpStep::ReplaceBear();
  MatchMgr->SetStep(StepType::Mission);
  return true;
}

void BaseStep::SpecialItemStep_After() { MatchMgr->SetStep(StepType::Mission); }

void BaseStep::CheckFood() {
  for (const Panel* exit : Board::m_ListFoodArvPanel) {
    Board& cell = *exit->m_Board;
    if (cell.m_Item && IsFood(cell.m_Item->m_ItemType) && cell.IsItemSettled()) cell.Take();
  }
}

void BaseStep::CheckRing() {
  // The callback below erases the ring from this same list. Counting down by index keeps the walk
  // valid even if that happens at once, since only entries already visited shift.
  for (size_t i = Board::m_ListRingPanel.size(); i-- > 0;) {
    RingPanel* ring = Board::m_ListRingPanel[i];
    const std::optional<int> feeder = FindFeeder(*ring);
    if (!feeder) continue;
    Board* cell = ring->m_Board;
    cell->SeleteDropIndex = *feeder;
    ring->Brust(cell->Drop(), [cell, ring](bool /*taken*/, Panel* /*panel*/) {
      cell->m_IsRingBoard = false;
      std::erase(Board::m_ListRingPanel, ring);
    });
  }
}

}  // namespace velmorra
