/*
 * Finds cells by position or by content. Searches by content share OpenBoards, which walks the
 * grid in index order and applies the rule about blockers; callers add a test and decide whether
 * to take all, the first or a random pick.
 */
#include "board/goals/mission_manager.h"
#include "board/pieces/normal_item.h"
#include "board/pieces/obstacle_items.h"
#include "board/turn/match_manager.h"
#include "engine/base/random.h"

namespace velmorra {
namespace {

bool HoldsBonusTimeSpecial(const Board& bd) {
  using enum ItemType;
  constexpr ItemType kKinds[] = {Line_X, Line_Y, Line_C, Bomb, Rainbow, BonusCross, BonusBomb};
  // A piece already bursting is left out, so the bonus time loop does not pick it again.
  return bd.m_Item && !bd.m_ItemBrusting && std::ranges::count(kKinds, bd.m_Item->m_ItemType) > 0;
}

}  // namespace

Board* MatchManager::GetBoard(int x, int y) const {
  // Both axes are tested, since x = -1 would otherwise land in the row before. On a grid nine
  // wide, (3, 2) is index 21.
  const bool inside = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
  return inside ? m_ListBoard[x + MatchDefine::MaxX * y] : nullptr;
}

std::vector<Board*> MatchManager::OpenBoards(bool (*wanted)(const Board&)) const {
  std::vector<Board*> found;
  for (Board* bd : m_ListBoard) {
    if (bd->IsPanelItemExist() && bd->IsPanelItemBrust() && wanted(*bd)) found.push_back(bd);
  }
  return found;
}

std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) const {
  std::vector<Board*> cells =
      OpenBoards([](const Board& bd) { return bd.Holds(ItemType::Normal) && bd.IsItemSettled(); });
  PlayRandom().Shuffle(cells);
  // Asking for five when three qualify gives three; a negative count gives none.
  cells.resize(std::clamp(cnt, 0, static_cast<int>(cells.size())));
  return cells;
}

Board* MatchManager::GetNormalItemBoard() const {
  // Unlike the search above, this one also accepts pieces still on the move.
  const std::vector<Board*> cells = OpenBoards([](const Board& bd) { return bd.Holds(ItemType::Normal); });
  return cells.empty() ? nullptr : PlayRandom().Pick(cells);
}

Board* MatchManager::GetSpecialItem() const {
  const std::vector<Board*> cells = OpenBoards(HoldsBonusTimeSpecial);
  return cells.empty() ? nullptr : cells.front();
}

std::vector<Board*> MatchManager::GetBoardByStep(int level) const {
  const bool bombsAreGoal = std::ranges::count(MissionManager::Instance->List_MsInfo_PC,
                                               MissionKind::TimeBomb, &MissionInfo::kind) > 0;
  if (level == 1) return GetItemBoards<ChameleonItem>();
  if (level == 2) return GetItemBoards<MysteryItem>();
  // Bombs that are a goal fall through to ordinary pieces, as do all other levels.
  if (level == 3 && !bombsAreGoal) return GetItemBoards<TimeBombItem>();
  return GetItemBoards<NormalItem>();
}

}  // namespace velmorra
