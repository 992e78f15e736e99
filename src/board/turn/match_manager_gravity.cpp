/*
 * Works out where pieces fall and where the drop chains end. Drop() names the cell that feeds a
 * cell, so a chain is followed from feeder to fed cell, across warps, down to its last cells.
 * GetBoardDropStartSetting and DropStartSetting both fill m_ListDropStart, the first by walking
 * whole chains and the second by a look below each cell, while GetGravitySetting gathers the
 * opposite ends, the cells with no feeder that counts, in m_ListDropHead.
 */
#include "board/turn/match_manager.h"

namespace velmorra {
namespace {

void AddOnce(std::vector<Board*>& list, Board* bd) {
  if (std::ranges::count(list, bd) == 0) list.push_back(bd);
}

/// Whether the chain through `from` runs on into `next`, which has one direction.
bool ContinuesChain(const Board& from, const Board& next) {
  const bool sameWay = next.Drop_Dir() == from.Drop_Dir();
  // Around a warp the direction decides: a warp-out cell carries on its neighbour's chain only
  // with the same drop direction, and a warp-in cell passes on to a neighbour only with a
  // different one.
  return next.Drop() == &from && (!next.m_IsWarpOutBoard || sameWay) && (!from.m_IsWarpInBoard || !sameWay);
}

/// `walk` holds the cells that led here: warps can close a chain into a loop.
std::vector<Board*> FindChainEnds(Board* board, std::vector<Board*>& walk) {
  std::vector<Board*> ends;
  const auto follow = [&](Board* next) {
    // Without this test a loop of cells would recurse for ever.
    if (std::ranges::count(walk, next) > 0) return;
    for (Board* end : FindChainEnds(next, walk)) AddOnce(ends, end);
  };

  walk.push_back(board);
  for (int side = 0; side < std::ssize(kSides); ++side) {
    Board* next = board->Neighbor(side);
    if (board->IsPanelFixed() || !next || next->IsPanelFixed()) continue;
    if (next->HasSeveralDropDirs()) {
      // The walk stops short of a cell with several directions, which GetBoardDropStartSetting
      // lists by itself.
      if (MatchManager::IsCheckSameDirection(next->PossibleDrop_Dirs, board->Drop_Dir()))
        AddOnce(ends, board);
    } else if (ContinuesChain(*board, *next)) {
      if (next->m_IsWarpOutBoard) AddOnce(ends, board);
      follow(next);
    }
  }
  if (board->m_WarpOutBoard && !board->m_WarpOutBoard->IsPanelFixed()) follow(board->m_WarpOutBoard);
  walk.pop_back();

  // A cell whose ways on are all blocked or already walked is itself the end.
  if (ends.empty()) ends.push_back(board);
  return ends;
}

}  // namespace

// Adds to the list without clearing it, so the caller has to empty it first.
void MatchManager::GetBoardDropStartSetting() {
  for (Board* bd : m_ListBoard) {
    if (bd->IsPanelFixed()) continue;
    if (bd->HasSeveralDropDirs()) AddOnce(m_ListDropStart, bd);
    const Board* feeder = bd->Drop();
    if (feeder && !feeder->IsPanelFixed() && !feeder->HasSeveralDropDirs()) continue;
    for (Board* end : FindListDropBoards(bd)) AddOnce(m_ListDropStart, end);
  }
}

std::vector<Board*> MatchManager::FindListDropBoards(Board* board) const {
  std::vector<Board*> walk;
  return FindChainEnds(board, walk);
}

bool MatchManager::IsCheckSameDirection(const std::vector<DROP_DIR>& dirList, DROP_DIR dir) {
  return std::ranges::count(dirList, dir) > 0;
}

void MatchManager::GetGravitySetting() {
  m_ListDropHead.clear();
  for (Board* bd : m_ListBoard) {
    const auto feeds = [](const Board* feeder) { return feeder && !feeder->m_IsCreatorEmpty; };
    if (std::ranges::none_of(bd->Drops(), feeds)) m_ListDropHead.push_back(bd);
  }
}

void MatchManager::DropStartSetting() {
  m_ListDropStart.clear();
  for (Board* bd : m_ListBoard) {
    if (bd->IsPanelFixed() || bd->m_IsWarpInBoard) continue;
    const Board* below = bd->Bottom();
    while (below && below->IsHole()) below = below->Bottom();
    if (!below || below->IsPanelFixed() || below->m_IsWarpOutBoard) m_ListDropStart.push_back(bd);
  }
}

bool MatchManager::CheckDropEnd(int x) const {
  return std::ranges::all_of(m_ListBoard, [x](const Board* bd) { return bd->X != x || bd->IsItemExist(); });
}

}  // namespace velmorra
