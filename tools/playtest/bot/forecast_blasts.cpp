/*
 * Plays out the special pieces of a forecast, alone in `Fire` or as a swapped pair in `Combine`
 * and `FirePair`. Their effects are built from a few shapes, such as a shot along a direction or a
 * square blast, which strike cell by cell. A strike can fire another special piece, so these
 * methods call each other in turn, and `done_` keeps that from running on. Where the targets
 * cannot be foreseen, only `blindBlasts` is raised.
 */
#include "board/pieces/item.h"
#include "playtest/bot/forecast.h"

namespace velmorra::playtest {
namespace {

constexpr int kNowhere = Sketch::kNowhere;
constexpr int kBombPairRange = 3;
constexpr int kGhostBombs = 3;
constexpr int kButterflyPairBlasts = 3;

/// Of two special pieces, the stronger one decides what they do together.
int StrengthOf(ItemType type) {
  constexpr ItemType kWeakestFirst[] = {ItemType::Butterfly, ItemType::Line_X,  ItemType::Line_C,
                                        ItemType::Bomb,      ItemType::Rainbow, ItemType::Ghost};
  // A Bomb gives 3. A family that is not listed gives -1 and so ranks below those that are.
  const auto place = std::ranges::find(kWeakestFirst, FamilyOf(type));
  return place == std::end(kWeakestFirst) ? -1 : static_cast<int>(place - kWeakestFirst);
}

}  // namespace

bool Combines(const Sketch::Piece& a, const Sketch::Piece& b) {
  // A ghost combines with whatever it is swapped with, special or not.
  if (a.type == ItemType::Ghost || b.type == ItemType::Ghost) return true;
  if (IsSpecial(a.type) && IsSpecial(b.type)) return true;
  return (a.type == ItemType::Rainbow && HasColor(b.type)) ||
         (b.type == ItemType::Rainbow && HasColor(a.type));
}

void Forecast::Fire(int cell, ItemType type) {
  // Jam belongs to the square, so it can still be read after the piece has been taken off.
  const bool jam = At(cell).jam;
  switch (type) {
    case ItemType::Line_X:
      for (const Point step : {kLeft, kRight}) Shoot(cell, step, jam);
      break;
    case ItemType::Line_Y:
      for (const Point step : {kUp, kDown}) Shoot(cell, step, jam);
      break;
    case ItemType::Line_C:
      for (const Point step : kDiagonals) Shoot(cell, step, jam);
      break;
    case ItemType::Bomb:
      Blast(cell, 1);
      // Adds the cells two steps away in each straight direction to the 3 by 3 square: 13 cells in
      // the open.
      for (const Point step : kStraights) Strike(Sketch::Beside(cell, {2 * step.x, 2 * step.y}), jam);
      break;
    case ItemType::Rainbow:
      StrikeColor(CommonestColor(), ItemType::None, jam);
      break;
    case ItemType::Butterfly:
      ++sketch.blindBlasts;
      break;
    case ItemType::Ghost:
      sketch.blindBlasts += kGhostBombs;
      break;
    case ItemType::Key:
      for (int bottle = 0; bottle < Sketch::kCells; ++bottle) {
        const int top = At(bottle).layerCount - 1;
        // Only a cage on top is worn, wherever on the board it lies.
        if (top >= 0 && At(bottle).layers[top].type == PanelType::Bottle_Cage) Wear(bottle, top);
      }
      break;
    default:
      break;
  }
}

void Forecast::Combine(Move move) {
  // On a tie the piece on `to` leads.
  const bool firstLeads = StrengthOf(At(move.from).piece.type) > StrengthOf(At(move.to).piece.type);
  const int leader = firstLeads ? move.from : move.to;
  const int partner = firstLeads ? move.to : move.from;
  // Both are read before the pieces are removed below.
  const ItemType stronger = FamilyOf(At(leader).piece.type);
  const Sketch::Piece weaker = At(partner).piece;

  if (stronger == ItemType::Ghost) {
    // With a ghost there is no joint effect: each piece is struck and does what it does alone.
    Strike(leader);
    return Strike(partner);
  }
  for (const PairGoal& pair : kPairGoals) {
    if (pair.first == stronger && pair.second == FamilyOf(weaker.type)) Count(pair.goal);
  }
  // The special pieces go without their own blasts.
  for (const int cell : {leader, partner}) {
    // An ordinary partner of a Rainbow stays on the board, to go with the rest of its colour.
    if (!IsSpecial(At(cell).piece.type)) continue;
    Count(GoalOfPiece(std::exchange(At(cell).piece, {})));
    Strike(cell);
  }
  // A Rainbow works from its own cell, other pairs from the cell that was swapped to.
  FirePair(stronger == ItemType::Rainbow ? leader : move.to, stronger, weaker);
}

void Forecast::FirePair(int cell, ItemType stronger, const Sketch::Piece& weaker) {
  const bool jam = At(cell).jam;
  // The order of these tests matters. Ghosts are already dealt with, so a weaker Rainbow means two
  // of them, and a range of a whole side covers the board from any cell.
  if (weaker.type == ItemType::Rainbow) {
    Blast(cell, Sketch::kSide);
  } else if (stronger == ItemType::Rainbow) {
    StrikeColor(weaker.color, IsSpecial(weaker.type) ? weaker.type : ItemType::None, jam);
  } else if (weaker.type == ItemType::Butterfly) {
    sketch.blindBlasts += kButterflyPairBlasts;
  } else if (weaker.type == ItemType::Bomb) {
    Blast(cell, kBombPairRange);
  } else if (stronger == ItemType::Bomb) {
    Sweep(cell, weaker.type == ItemType::Line_C ? kDiagonals : kStraights);
  } else {
    // Two line pieces are left here. They shoot a cross, and a Line_C adds the four diagonals.
    for (const Point step : kStraights) Shoot(cell, step, jam);
    if (stronger == ItemType::Line_C) Fire(cell, stronger);
  }
}

void Forecast::Shoot(int from, Point step, bool jam) {
  for (int cell = Sketch::Beside(from, step); cell != kNowhere; cell = Sketch::Beside(cell, step)) {
    const Sketch::Square& square = At(cell);
    // Worked out before the strike, which may remove the very thing that stops the shot.
    const bool stops = square.piece.type == ItemType::Spiral || square.Has(PanelType::S_Tree);
    // Jam ends for good at the first cell that neither takes nor refuses it. A cell that refuses
    // it gets none but lets it travel on.
    jam = jam && (square.TakesJam() || square.refusesJam);
    Strike(cell, jam && !stops);
    if (stops) return;
  }
}

/// Three shots side by side in each direction.
void Forecast::Sweep(int centre, std::span<const Point> steps) {
  const bool jam = At(centre).jam;
  for (const Point side : kStraights) {
    const int start = Sketch::Beside(centre, side);
    if (start == kNowhere) continue;
    // `Shoot` leaves out the cell it starts from, so the side cells are struck here.
    Strike(start, jam);
    for (const Point step : steps) Shoot(start, step, jam);
  }
  for (const Point step : steps) Shoot(centre, step, jam);
}

void Forecast::Blast(int centre, int range) {
  // Range 1 covers 9 cells and range 3 covers 49. Positions off the board come back as `kNowhere`,
  // which `Strike` ignores.
  const bool jam = At(centre).jam;
  for (int y = -range; y <= range; ++y) {
    for (int x = -range; x <= range; ++x) Strike(Sketch::Beside(centre, {x, y}), jam);
  }
}

void Forecast::StrikeColor(ColorType color, ItemType turnsInto, bool jam) {
  for (int cell = 0; cell < Sketch::kCells; ++cell) {
    Sketch::Piece& piece = At(cell).piece;
    if (piece.color != color || color == ColorType::None || !At(cell).allows.ItemMatch) continue;
    if (turnsInto != ItemType::None && piece.type == ItemType::Normal) {
      // Counted under its old type, because the strike below will count the new one.
      Count(GoalOfPiece(piece));
      // Rows and columns come in equal numbers.
      piece.type =
          FamilyOf(turnsInto) == ItemType::Line_X && cell % 2 == 0 ? ItemType::Line_Y : FamilyOf(turnsInto);
    }
    Strike(cell, jam);
  }
}

ColorType Forecast::CommonestColor() const {
  std::array<int, MatchDefine::MaxColor> counts{};
  for (const Sketch::Square& square : sketch.squares) {
    if (square.LineColor() != ColorType::None) ++counts[FrameOf(square.piece.color)];
  }
  // The counts start at frame 0 and the colours at 1, so index 2 stands for colour 3. A tie goes
  // to the lowest colour, and a board with nothing to count gives the first.
  return static_cast<ColorType>(std::ranges::max_element(counts) - counts.begin() + 1);
}

}  // namespace velmorra::playtest
