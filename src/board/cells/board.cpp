/*
 * Answers where a cell lies in the grid and where its pieces come from. Neighbours are looked up
 * through the match manager and kept in a table, which later steps from cell to cell read; squares
 * ask the manager directly. The selected drop direction picks a row of a fixed layout table with
 * the source vector, marker angle and flanks. Feeding is asked both ways: upstream for the
 * supplier, across holes or a warp, and downstream for the neighbours supplied.
 */
#include "board/cells/board.h"

#include "board/turn/match_manager.h"

namespace velmorra {
namespace {

/// How a cell that is fed from one side is laid out.
struct DropSide {
  // In scene axes, where y grows upwards, while grid rows count downwards.
  Vec2 towardsSource;
  float markerRotation;
  /// From the feeding cell, looking towards the source.
  SQR_DIR left, right;
};

// In the order of `DROP_DIR`.
constexpr DropSide kDropSides[] = {
    {{0, 1}, 0, SQR_DIR::LEFT, SQR_DIR::RIGHT},
    {{0, -1}, 180, SQR_DIR::RIGHT, SQR_DIR::LEFT},
    {{-1, 0}, 90, SQR_DIR::BOTTOM, SQR_DIR::TOP},
    {{1, 0}, -90, SQR_DIR::TOP, SQR_DIR::BOTTOM},
};

const DropSide& DropSideOf(const Board& bd) { return kDropSides[static_cast<size_t>(bd.Drop_Dir())]; }

constexpr SQR_DIR kNumberedSides[] = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::LEFT};

}  // namespace

void Board::FindNeighbors() {
  // In the order of `SQR_DIR`, after `NONE`.
  constexpr Point kOffsets[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
  for (size_t i = 0; i < std::size(kOffsets); ++i) {
    // Slot 0 belongs to `NONE` and stays null, so a step in no direction leads nowhere.
    neighbors_[i + 1] = MatchManager::Instance->GetBoard(X + kOffsets[i].x, Y + kOffsets[i].y);
  }
}

Board* Board::Neighbor(int side) const {
  return side >= 0 && side < std::ssize(kNumberedSides) ? Neighbor(kNumberedSides[side]) : nullptr;
}

std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) {
  std::vector<Board*> run;
  for (Board* bd = this; bd && (rimit <= 0 || std::ssize(run) < rimit); bd = bd->Neighbor(dir)) {
    run.push_back(bd);
  }
  return run;
}

std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const {
  return Square(-range, range, onlyboundary);
}

std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const {
  // With range 1 this spans -1 to 2 both ways: 16 cells, or 12 on the ring, less those off the
  // grid.
  return Square(-range, range + 1, onlyboundary);
}

std::vector<Board*> Board::Square(int before, int after, bool onlyboundary) const {
  std::vector<Board*> cells;
  for (int dy = before; dy <= after; ++dy) {
    for (int dx = before; dx <= after; ++dx) {
      const bool onRing = dx == before || dx == after || dy == before || dy == after;
      Board* bd = MatchManager::Instance->GetBoard(X + dx, Y + dy);
      if (bd && (onRing || !onlyboundary)) cells.push_back(bd);
    }
  }
  return cells;
}

void Board::SetDrop_Dir(DROP_DIR dir) {
  const auto found = std::ranges::find(PossibleDrop_Dirs, dir);
  if (found != PossibleDrop_Dirs.end()) SeleteDropIndex = static_cast<int>(found - PossibleDrop_Dirs.begin());
}

bool Board::IsOnSpawnLine(const Stage::SpawnColumns& columns, const Stage::SpawnRows& rows) const {
  // Rows matter only under isUseGravity and when the stage has them; otherwise the column decides
  // alone.
  return columns[X] && (!m_CSD->isUseGravity || !rows || (*rows)[Y]);
}

std::vector<Board*> Board::Drops() const {
  std::vector<Board*> feeders;
  for (DROP_DIR dir : PossibleDrop_Dirs) feeders.push_back(Neighbor(dir));
  return feeders;
}

bool Board::IsFedBy(const Board* bd) const {
  // Asks every possible direction, not just the selected one.
  return std::ranges::any_of(PossibleDrop_Dirs, [&](DROP_DIR dir) { return Neighbor(dir) == bd; });
}

Board* Board::DropLeft() const { return Drop() ? Drop()->Neighbor(DropSideOf(*this).left) : nullptr; }

Board* Board::DropRight() const { return Drop() ? Drop()->Neighbor(DropSideOf(*this).right) : nullptr; }

std::vector<Board*> Board::DropReference() const {
  std::vector<Board*> fed;
  for (SQR_DIR side : kNumberedSides) {
    if (Feeds(Neighbor(side))) fed.push_back(Neighbor(side));
  }
  return fed;
}

std::vector<Board*> Board::GravityReference() const {
  std::vector<Board*> fed;
  for (SQR_DIR side : kNumberedSides) {
    Board* bd = Neighbor(side);
    if (bd && !bd->m_IsCreatorEmpty && bd->IsFedBy(this)) fed.push_back(bd);
  }
  return fed;
}

Board* Board::GetDropBoard() const {
  if (m_IsWarpOutBoard) return m_WarpInBoard;
  Board* source = Drop();
  for (int crossed = 0; source && source->IsHole(); ++crossed) {
    Board* beyond = source->Drop();
    // Holes that lead back here, or to each other, supply nothing.
    const bool loops = beyond == this || crossed == MatchDefine::MaxCell;
    // Stopping here returns the hole itself, not null. Without a stop, a cell in row 3 fed from
    // above through holes in rows 2 and 1 gets the cell in row 0.
    if (loops || (beyond && beyond->HasSeveralDropDirs())) break;
    source = beyond;
  }
  return source;
}

Board* Board::GetTopBoard() const {
  if (m_IsWarpOutBoard) return m_WarpInBoard;
  // Climbs the grid whatever the drop direction, so the edge ends the walk and no loop guard is
  // needed.
  Board* above = Top();
  while (above && above->IsHole()) above = above->Top();
  return above;
}

Vec3 Board::GetDropVector() const { return {DropSideOf(*this).towardsSource, 0}; }

Vec3 Board::GetWarpDropVector() const {
  constexpr float kBehindTheMouth = 0.02f;
  // One cell downstream, so one pitch down when the source is above; the positive depth lies
  // farther back.
  return {-kCellPitch * DropSideOf(*this).towardsSource, kBehindTheMouth};
}

Vec3 Board::GetDropPanelPostion(PanelType type) const {
  // Half a pitch from the centre is the edge: the bottom one when the source is above.
  return {-kCellPitch / 2 * DropSideOf(*this).towardsSource, Panel::DepthOf(type)};
}

void Board::SetDropRotation(Node& marker) const { marker.localRotation = DropSideOf(*this).markerRotation; }

}  // namespace velmorra
