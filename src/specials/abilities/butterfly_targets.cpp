/*
 * Chooses the cell that a flying piece heads for. GetFlyTargetBoard walks through five preferences
 * in order of priority. They append candidates to one shared list, and the first to leave it
 * non-empty ends the walk with a random pick. The goal-based preferences gather cells through
 * GetMissionTargetBoards, which tests a cell with ServesGoal or, for foods, collects the cells in
 * a food's way. The helpers append and never clear, so a caller must pass a list whose contents it
 * wants to keep.
 */
#include "board/blockers/cake_panel.h"
#include "board/goals/mission_manager.h"
#include "engine/base/random.h"
#include "specials/abilities/blast.h"

namespace velmorra {
namespace {

using Cells = std::vector<Board*>;

// A goal and its piece need not share a name: Bottle is served by a Key. Kinds in this table are
// decided by the piece alone and never reach the blocker tests in ServesGoal.
constexpr std::pair<MissionKind, ItemType> kPieceGoals[] = {
    {MissionKind::Donut, ItemType::Donut},    {MissionKind::Spiral, ItemType::Spiral},
    {MissionKind::Bottle, ItemType::Key},     {MissionKind::TimeBomb, ItemType::TimeBomb},
    {MissionKind::Bear, ItemType::JellyBear},
};

constexpr std::pair<MissionKind, PanelType> kBlockerGoals[] = {
    {MissionKind::Bread, PanelType::Bread_Block}, {MissionKind::LollyCage, PanelType::Lolly_Cage},
    {MissionKind::IceCage, PanelType::Ice_Cage},  {MissionKind::Cracker, PanelType::Cracker},
    {MissionKind::S_Tree, PanelType::S_Tree},     {MissionKind::IceCream, PanelType::IceCream_Block},
};

bool IsFoodGoal(MissionKind kind) { return IsFood(FoodOfGoal(kind)); }

bool IsIdle(const Board& cell) { return !cell.m_ItemBrusting && !cell.m_PanelBrusting; }

// A cell without panels qualifies. Otherwise the front panel decides, and it must be burstable
// with some Defence left.
bool WantsJam(const Board& cell) {
  if (cell.m_IsJamBoard || cell.IsPanelNeverMission()) return false;
  return cell.m_ListPanel.empty() ||
         (cell.m_ListPanel.front()->PanelBrust && cell.m_ListPanel.front()->Defence > 0);
}

bool ServesGoal(const Board& cell, MissionKind kind) {
  if (kind >= MissionKind::Red && kind <= MissionKind::Orange) {
    // The cast needs the colour kinds of MissionKind to have the same values as ColorType.
    return cell.IsNowItemBrust() && cell.Holds(ItemType::Normal) &&
           cell.m_Item->m_Color == static_cast<ColorType>(kind);
  }
  for (const auto& [goal, piece] : kPieceGoals) {
    if (goal == kind) return cell.IsNowItemBrust() && cell.Holds(piece);
  }
  // The goals below concern panels, so a cell with a burst under way is turned down. Colour and
  // piece goals have returned by now and rely on IsNowItemBrust instead.
  if (!IsIdle(cell)) return false;
  for (const auto& [goal, blocker] : kBlockerGoals) {
    if (goal == kind) return cell.GetPanel(blocker) != nullptr;
  }
  if (kind == MissionKind::Wafer)
    return cell.GetPanel(PanelType::Wafer_floor) && cell.IsNowPanelBrustDestroy();
  return kind == MissionKind::Jam && WantsJam(cell);
}

void AddCellsInTheWayOf(const Board& food, Cells& list) {
  for (Board* cell : food.DropReference()) {
    // The landing would free a cell whose own burst is still under way.
    if (cell->m_ItemBrusting || !cell->IsNowBoardBrust()) continue;
    const auto* cake = cell->GetPanel<CakePanel>();
    // A cake covers several cells, so its uneaten quarters are listed in place of this one cell.
    if (cake && cake->CakePanel_A) {
      AbilityManager::GetRemainCakeBoard(*cake->CakePanel_A, list);
    } else {
      list.push_back(cell);
    }
  }
}

const std::vector<MissionInfo>& Goals() { return MissionManager::Instance->List_MsInfo_PC; }

// The preferences, each of which adds its candidates.

void FloorsAndFoods(bool isJam, Cells& list) {
  const auto isOpen = [](auto matches) {
    return std::ranges::any_of(Goals(),
                               [&](const MissionInfo& goal) { return goal.count > 0 && matches(goal.kind); });
  };
  // The branches exclude one another. An open Wafer goal without a matching cell adds nothing
  // here, even if isJam is set, and the choice passes to OtherGoals.
  if (isOpen([](MissionKind kind) { return kind == MissionKind::Wafer; })) {
    AbilityManager::GetMissionTargetBoards(MissionKind::Wafer, list);
  } else if (isJam) {
    AbilityManager::GetMissionTargetBoards(MissionKind::Jam, list);
  } else if (isOpen(IsFoodGoal)) {
    // One food kind serves for all of them, since GetMissionTargetBoards then considers every food
    // piece on the board.
    AbilityManager::GetMissionTargetBoards(MissionKind::StrawberryCake, list);
  }
}

void OtherGoals(bool /*isJam*/, Cells& list) {
  for (const MissionInfo& goal : Goals()) {
    if (goal.count <= 0 || goal.kind == MissionKind::Wafer || goal.kind == MissionKind::Jam) continue;
    if (!IsFoodGoal(goal.kind)) AbilityManager::GetMissionTargetBoards(goal.kind, list);
  }
}

void KeysThatAreNoGoal(bool /*isJam*/, Cells& list) {
  // The search ignores the count, so a Bottle goal that is already met still keeps keys out of
  // this step.
  if (std::ranges::find(Goals(), MissionKind::Bottle, &MissionInfo::kind) == Goals().end()) {
    AbilityManager::GetMissionTargetBoards(MissionKind::Bottle, list);
  }
}

void AnyBlocker(bool /*isJam*/, Cells& list) {
  for (Board* cell : Match().m_ListBoard) {
    if (cell->m_ItemBrusting || !cell->IsNowPanelBrustDestroy()) continue;
    // The Cake_A quarter speaks for the whole cake and the other quarters are passed over, which
    // keeps the same cells from being listed up to four times.
    const auto* cake = cell->GetPanel<CakePanel>();
    if (!cake) {
      list.push_back(cell);
    } else if (cake->m_PanelType == PanelType::Cake_A) {
      AbilityManager::GetRemainCakeBoard(*cake, list);
    }
  }
}

void AnyPiece(bool /*isJam*/, Cells& list) {
  std::ranges::copy_if(Match().m_ListBoard, std::back_inserter(list), &Board::IsNowItemBrust);
}

}  // namespace

Board* AbilityManager::GetFlyTargetBoard(bool isJam) {
  Cells list;
  // The order is the priority. A cell in the way of two foods is listed twice and so takes up two
  // entries in the pick.
  for (const auto addCandidates : {FloorsAndFoods, OtherGoals, KeysThatAreNoGoal, AnyBlocker, AnyPiece}) {
    addCandidates(isJam, list);
    if (!list.empty()) return PlayRandom().Pick(list);
  }
  return nullptr;
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, Cells& list) {
  for (Board* cell : Match().m_ListBoard) {
    if (!IsFoodGoal(mskind)) {
      if (ServesGoal(*cell, mskind)) list.push_back(cell);
    } else if (cell->m_Item && IsFood(cell->m_Item->m_ItemType)) {
      AddCellsInTheWayOf(*cell, list);
    }
  }
}

void AbilityManager::GetRemainCakeBoard(const CakePanel& CakePanel_A, Cells& list) {
  Board* anchor = CakePanel_A.m_Board;
  // The anchor is the top left cell of the 2x2 cake. A neighbour can be null at the edge of the
  // board.
  for (Board* cell : {anchor, anchor->Right(), anchor->Bottom(), anchor->BottomRight()}) {
    const CakePanel* quarter = cell ? cell->GetPanel<CakePanel>() : nullptr;
    if (quarter && quarter->Defence != CakePanel::kEaten) list.push_back(cell);
  }
}

}  // namespace velmorra
