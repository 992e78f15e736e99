/*
 * Lists the moves a sketch offers and plays one of them out on a copy. A swap or jump sends
 * strikes across the board: they burst pieces, wear down blockers, lay jam and count towards
 * goals. Then the pieces fall, and the cells they fell into are remembered, so that each call of
 * `Cascade` can burst the lines this made and let the board fall again. `done_` holds the cells
 * already dealt with in the current wave, while `struck` in the sketch is kept across waves.
 */
#include "playtest/bot/forecast.h"

#include "specials/pieces/jelly_mon.h"

namespace velmorra::playtest {
namespace {

constexpr int kNowhere = Sketch::kNowhere;

Sketch::Piece MakePiece(ItemType type, ColorType color) {
  const bool colored = HasColor(type);
  return {.type = type,
          .color = colored ? color : ColorType::None,
          .matches = colored,
          .swaps = true,
          .bursts = true};
}

/// The partners of a piece to its left, right, top and bottom.
struct Arms {
  int left, right, up, down;

  // Partners do not include the cell itself, so two of them make a line of three; fewer count as
  // no line.
  int Row() const { return left + right >= 2 ? left + right : 0; }
  int Column() const { return up + down >= 2 ? up + down : 0; }

  ItemType Earns() const {
    if (Row() >= 4 || Column() >= 4) return ItemType::Rainbow;
    // A cell at the end of both lines is a corner: left 2, right 0, up 2, down 0 earns a Bomb.
    // With left 1 and right 1 the product is 1, the lines form a T or a cross, and it is Line_C.
    if (Row() > 0 && Column() > 0)
      return left * right == 0 && up * down == 0 ? ItemType::Bomb : ItemType::Line_C;
    if (Column() == 3) return ItemType::Line_X;
    return Row() == 3 ? ItemType::Line_Y : ItemType::None;
  }
};

Arms ArmsOf(const Sketch& sketch, int cell) {
  return {sketch.Run(cell, kLeft), sketch.Run(cell, kRight), sketch.Run(cell, kUp), sketch.Run(cell, kDown)};
}

}  // namespace

// Takes its own copy, since swaps are tried in place and then undone. Stepping only right and down
// meets each pair of neighbours once.
std::vector<Move> FindSwaps(Sketch sketch) {
  std::vector<Move> moves;
  for (int from = 0; from < Sketch::kCells; ++from) {
    if (!sketch.squares[from].Swaps()) continue;
    for (const Point step : {kRight, kDown}) {
      const int to = Sketch::Beside(from, step);
      if (to == kNowhere || !sketch.squares[to].Swaps()) continue;
      Sketch::Piece& a = sketch.squares[from].piece;
      Sketch::Piece& b = sketch.squares[to].piece;
      if (Combines(a, b)) {
        // Both directions are listed because a combination is usually centred on `to`.
        moves.insert(moves.end(), {{from, to}, {to, from}});
        continue;
      }
      std::swap(a, b);
      if (sketch.IsInLine(from) || sketch.IsInLine(to)) moves.push_back({from, to});
      std::swap(a, b);
    }
  }
  return moves;
}

std::vector<Move> FindJumps(const Sketch& sketch) {
  std::vector<Move> moves;
  // Stops at the first full monster that has a target; one without targets is passed over.
  for (int from = 0; from < Sketch::kCells && moves.empty(); ++from) {
    const Sketch::Square& home = sketch.squares[from];
    if (home.piece.type != ItemType::JellyMon || home.piece.count < JellyMon::MaxEatCnt || !home.Swaps())
      continue;
    for (int to = 0; to < Sketch::kCells; ++to) {
      const Sketch::Square& target = sketch.squares[to];
      if (target.Swaps() && target.piece.bursts) moves.push_back({from, to, true});
    }
  }
  return moves;
}

Forecast::Forecast(const Sketch& before, Move move) : sketch(before) {
  if (move.jump) {
    Jump(move);
  } else {
    Swap(move);
  }
  Fall();
}

bool Forecast::Cascade() {
  done_.reset();
  // Emptied before the next fall, so that it will hold only new landings. It also names cells that
  // pieces merely passed through, some more than once, which is why each is tested against the
  // board at rest.
  std::vector<int> landed = std::exchange(landed_, {});
  std::erase_if(landed, [this](int cell) { return !sketch.IsInLine(cell); });
  if (landed.empty()) return false;
  // As in the game, the best shape comes first.
  std::ranges::stable_partition(landed,
                                [this](int cell) { return ArmsOf(sketch, cell).Earns() != ItemType::None; });
  for (const int cell : landed) TakeLine(cell);
  Fall();
  return true;
}

void Forecast::Swap(Move move) {
  --sketch.movesLeft;
  for (Sketch::Square& square : sketch.squares) {
    // The bombs tick on each swap; a jump spends no move and leaves them alone.
    if (square.piece.type == ItemType::TimeBomb) --square.piece.count;
  }
  if (Combines(At(move.from).piece, At(move.to).piece)) return Combine(move);
  std::swap(At(move.from).piece, At(move.to).piece);
  TakeLine(move.from);
  TakeLine(move.to);
}

void Forecast::Jump(Move move) {
  // The home cell is emptied before the blast and the monster is set down after it, so the blast
  // does not strike the monster.
  At(move.from).piece = {};
  Strike(move.to, At(move.from).jam);
  Blast(move.to, 1);
  At(move.to).piece = {.type = ItemType::JellyMon, .swaps = true};
}

void Forecast::TakeLine(int cell) {
  const Arms arms = ArmsOf(sketch, cell);
  if (arms.Row() + arms.Column() == 0) return;

  // The cell itself goes first, so it is the first choice for the new piece below.
  std::vector<int> line{cell};
  for (int x = -arms.left; arms.Row() > 0 && x <= arms.right; ++x) {
    if (x != 0) line.push_back(cell + x);
  }
  for (int y = -arms.up; arms.Column() > 0 && y <= arms.down; ++y) {
    if (y != 0) line.push_back(cell + y * Sketch::kSide);
  }

  // Colour and jam are read before the strikes, which empty the cells. One jammed member spreads
  // jam along the whole line.
  const ColorType color = At(cell).piece.color;
  const bool jam = std::ranges::any_of(line, [this](int member) { return At(member).jam; });
  for (const int member : line) {
    Sketch::Piece& piece = At(member).piece;
    // In a line of four the monster eats the other three.
    if (piece.type == ItemType::JellyMon) piece.count += std::ssize(line) - 1;
    Strike(member, jam);
  }
  // A member may keep its piece, so the new one goes to the first cell left empty. `done_` already
  // marks that cell, so the rest of the wave does not burst it.
  const auto heir = std::ranges::find_if(line, [this](int member) { return !At(member).HasPiece(); });
  if (arms.Earns() != ItemType::None && heir != line.end()) At(*heir).piece = MakePiece(arms.Earns(), color);
}

void Forecast::Strike(int cell, bool jam) {
  if (cell == kNowhere) return;
  // Comes before the `done_` test, so a second strike can still bring jam to a cell that the first
  // left without it.
  if (jam) LayJam(cell);
  if (done_[cell]) return;
  // Marked before anything fires; otherwise two special pieces in reach of each other would set
  // each other off endlessly.
  done_[cell] = sketch.struck[cell] = true;

  Sketch::Square& square = At(cell);
  if (!square.piece.bursts || !square.allows.ItemBrust) return Hit(cell, std::nullopt);
  const Sketch::Piece piece = std::exchange(square.piece, {});
  Count(GoalOfPiece(piece));
  if (piece.burstsBeside) return;
  Hit(cell, std::nullopt);
  StrikeAround(cell, piece.color);
  Fire(cell, piece.type);
}

void Forecast::StrikeAround(int cell, ColorType color) {
  for (const Point step : kStraights) {
    const int next = Sketch::Beside(cell, step);
    if (next == kNowhere || done_[next]) continue;
    if (At(next).piece.burstsBeside && At(next).allows.ItemBrust) {
      Strike(next);
    } else {
      Hit(next, color);
    }
  }
}

// Looks from the top layer down and wears at most one. `beside` is the colour of a neighbour that
// burst, or nothing for a direct strike. Layers that ignore neighbours are skipped for the former,
// but one that cannot be worn or wants another colour ends the search and shields what is below.
void Forecast::Hit(int cell, std::optional<ColorType> beside) {
  const Sketch::Square& square = At(cell);
  for (int i = square.layerCount - 1; i >= 0; --i) {
    const Sketch::Layer& layer = square.layers[i];
    if (beside && !layer.flags.ArountBrust) continue;
    const bool wrongColor = beside && layer.color != ColorType::None && layer.color != *beside;
    if (!layer.flags.PanelBrust || layer.hitsLeft == 0 || wrongColor) return;
    // A blocker takes one hit from a wave.
    done_[cell] = true;
    return Wear(cell, i);
  }
}

void Forecast::Wear(int cell, int index) {
  Sketch::Layer& layer = At(cell).layers[index];
  // Each hit counts, not only the last, so a layer with three hits can count three times.
  Count(GoalOfBlocker(layer.type));
  if (--layer.hitsLeft == 0 && layer.flags.PanelDestroy) At(cell).RemoveLayer(index);
}

void Forecast::Count(MissionKind kind) {
  for (Sketch::Goal& goal : sketch.goals) {
    // Finished goals are skipped, so a second goal of the same kind takes over and none drops
    // below 0.
    if (goal.kind != kind || goal.left == 0) continue;
    --goal.left;
    return;
  }
}

void Forecast::LayJam(int cell) {
  if (At(cell).TakesJam() && !std::exchange(At(cell).jam, true)) Count(MissionKind::Jam);
}

void Forecast::Fall() {
  // Directions may run in a circle.
  constexpr int kMaxPasses = 2 * Sketch::kSide;

  for (int pass = 0; pass < kMaxPasses; ++pass) {
    bool moved = false;
    // Going backwards lets a gap travel up a column in one pass, since each cell is emptied before
    // its own turn comes.
    for (int cell = Sketch::kCells - 1; cell >= 0; --cell) {
      Sketch::Square& square = At(cell);
      if (square.foodExit && IsFood(square.piece.type))
        Count(GoalOfFood(std::exchange(square.piece, {}).type));
      if (!square.HasPiece()) moved |= Pull(cell);
    }
    if (!moved) return;
  }
}

/// Moves the piece upstream into an empty cell.
bool Forecast::Pull(int cell) {
  Sketch::Square& square = At(cell);
  if (square.source == kNowhere) return false;
  Sketch::Square& source = At(square.source);
  if (!source.HasPiece() || !source.allows.ItemDrop) return false;

  if (!square.allows.ItemExist) {
    const Sketch::Layer& top = square.layers[square.layerCount - 1];
    // A ring lets through only a piece of its own colour, is used up by it, and turns it into a
    // Line_X.
    if (top.type != PanelType::Ring || top.color != source.piece.color) return false;
    source.piece = MakePiece(ItemType::Line_X, top.color);
    square.RemoveLayer(square.layerCount - 1);
  }
  square.piece = std::exchange(source.piece, {});
  landed_.push_back(cell);
  return true;
}

}  // namespace velmorra::playtest
