/*
 * Moves pieces into empty cells by walking upstream from the cell that wants one.
 * GravityDropItemRow and DropItemRow both fill the cell first and then recurse into its source, so
 * one walk can shift a whole column. Supply is tried in order: a warp or creator, the piece
 * straight upstream, then a piece or creator at the side. The result tells the cell below whether
 * to expect a piece, and a false one lets it turn to its sides.
 */
#include "board/cells/board.h"
#include "engine/base/random.h"

namespace velmorra {

bool Board::GravityDropItemRow(Board* pb) {
  if (IsPanelFixed() || on_gravity_walk_) return false;
  // Pieces cross holes only in a straight line. What comes out of a warp crosses none.
  if (const Board* gap = pb && !pb->m_IsWarpOutBoard ? pb->Drop() : nullptr) {
    if (!gap->m_DefaultPanel && gap->Drop_Dir() != pb->Drop_Dir()) return false;
  }
  if (HasSeveralDropDirs()) {
    if (!IsNowItemEmpty()) return false;
    // The direction is chosen before GetDropBoard, because it decides which cell is the source.
    ChangeDropDir(this);
  }

  // Drop directions can form a loop, and this mark ends the walk when it returns here. Nothing may
  // return before the mark is cleared.
  on_gravity_walk_ = true;
  Board* source = GetDropBoard();
  bool supplied = true;
  if (IsNowItemEmpty()) {
    supplied = source ? PullFromSource(source) : TopSpawnItem();
  } else if (source && !source->HasSeveralDropDirs()) {
    source->GravityDropItemRow(this);
  }
  on_gravity_walk_ = false;
  return supplied && IsCondItemDrop();
}

/// Tells whether the cell has a piece now, or will get one from upstream.
bool Board::PullFromSource(Board* source) {
  if (!CreatorSpawnItem(source) && source->IsNowItemDrop()) ItemDrop(source, false);
  // Such a source is not walked from here, because the walk could turn it toward another
  // direction.
  if (source->HasSeveralDropDirs()) return IsItemExist();
  // The source may just have given its piece away, so this lets it refill in the same walk.
  const bool sourceCanGive = source->GravityDropItemRow(this);
  return sourceCanGive || IsItemExist() || PullFromSide();
}

bool Board::PullFromSide() {
  if (Board* side = SideDrop(this)) {
    // A side piece leaves its own column only when nothing downstream of it has room.
    if (!side->CheckLastDrop()) return false;
    ItemDrop(side, true);
    return true;
  }
  if (!Drop() || !Drop()->IsHole() || m_IsWarpInBoard) return false;
  return CreatorSpawnItem_Side(DropLeft()) || CreatorSpawnItem_Side(DropRight());
}

bool Board::DropItemRow(Board* pb) {
  // A warp entrance gives its pieces to its exit alone, so a request from another cell is refused.
  const bool leavesByWarp = pb && m_IsWarpInBoard && pb != m_WarpOutBoard;
  if (IsPanelFixed() || on_gravity_walk_ || leavesByWarp) return false;

  on_gravity_walk_ = true;
  Board* source = GetTopBoard();
  if (IsNowItemEmpty()) {
    if (!source) {
      TopSpawnItem();
    } else if (!CreatorSpawnItem(source) && source->IsNowItemDrop()) {
      ItemDrop(source, false);
    }
  }
  const bool sourceCanGive = source && source->DropItemRow(this);
  if (source && !sourceCanGive && IsNowItemEmpty()) PullFromSide();
  on_gravity_walk_ = false;
  return IsCondItemDrop() && (sourceCanGive || IsItemExist());
}

void Board::ItemDrop(Board* drop, bool side) {
  // This cell must be empty, since a piece already here would be overwritten without being
  // destroyed.
  m_Item = std::exchange(drop->m_Item, nullptr);
  m_Item->m_Board = this;
  ++m_Item->m_FallCount;
  ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
  if (!m_Item) return;
  m_DropAnim = true;
  const auto land = [this] {
    ChangeDropDir(this);
    m_MatchingCheck = true;
    m_DropAnim = false;
  };
  m_Item->DropAnim(node().localPosition, create, side, this, land, Drop_Dir());
}

Board* Board::SideDrop(const Board* bd) {
  const auto canGive = [this](const Board* side) {
    if (!side || !side->IsNowItemDrop()) return false;
    const bool runsAlongside =
        !side->HasSeveralDropDirs() && !HasSeveralDropDirs() && side->Drop_Dir() == Drop_Dir();
    return runsAlongside || IsCheckDropLine(side);
  };

  const bool leftFirst = Side_Dir == SQR_DIR::TOPLEFT;
  Board* first = leftFirst ? bd->DropLeft() : bd->DropRight();
  Board* second = leftFirst ? bd->DropRight() : bd->DropLeft();
  if (canGive(first)) return first;
  if (!canGive(second)) return nullptr;
  // The choice sticks until that side runs dry. Starting at TOPLEFT with only the right side able
  // to give, it returns the right and asks the right first next time.
  Side_Dir = leftFirst ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
  return second;
}

// Accepts a side cell only if it also supplies one of the cells that could feed this one.
bool Board::IsCheckDropLine(const Board* side) const {
  return std::ranges::any_of(PossibleDrop_Dirs, [&](DROP_DIR dir) {
    const Board* feeder = Neighbor(dir);
    return feeder && feeder->IsFedBy(side);
  });
}

void Board::ChangeDropDir(Board* drop) {
  Board& bd = drop ? *drop : *this;
  if (!bd.HasSeveralDropDirs()) return;
  bd.SetDrop_Dir(PlayRandom().Pick(bd.PossibleDrop_Dirs));
  if (!bd.Drop() || bd.Drop()->IsNowItemDrop()) return;
  for (DROP_DIR dir : bd.PossibleDrop_Dirs) {
    const Board* feeder = bd.Neighbor(dir);
    // The loop does not stop at a hit, so if the second and third directions both have a ready
    // feeder, the third is kept. If none has, the random pick stands.
    if (feeder && feeder->IsNowItemDrop()) bd.SetDrop_Dir(dir);
  }
}

// A fresh number for each walk makes the marks of earlier walks stale, so they need no clearing.
bool Board::CheckLastDrop() { return IsDownstreamSettled(++settle_walks_); }

bool Board::IsDownstreamSettled(unsigned walk) {
  last_settle_walk_ = walk;
  if (m_IsWarpInBoard) return CheckLastDrop(m_WarpOutBoard, walk);
  return std::ranges::all_of(kSides, [&](SQR_DIR side) {
    Board* fed = Neighbor(side);
    return !Feeds(fed) || CheckLastDrop(fed, walk);
  });
}

/// Whether neither that cell nor any below it has room for a piece.
bool Board::CheckLastDrop(Board* dropReference, unsigned walk) {
  if (!dropReference) return true;
  Board& fed = *dropReference;
  // A cell already seen in this walk counts as settled, which ends loops. So does one that is
  // bursting or cannot take a piece.
  if (fed.last_settle_walk_ == walk || !fed.IsCondItemDrop() || fed.m_ItemBrusting) return true;
  return !fed.IsNowItemEmpty() && fed.IsDownstreamSettled(walk);
}

}  // namespace velmorra
