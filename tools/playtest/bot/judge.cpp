#include "playtest/bot/judge.h"

#include <ranges>
#include <span>

#include "board/pieces/item.h"
#include "specials/pieces/jelly_mon.h"

namespace velmorra::playtest {
namespace {

constexpr int kNowhere = Sketch::kNowhere;

constexpr float kWin = 1000;
constexpr float kExplosion = 500;
/// Of a time bomb, shared out over its turns.
constexpr float kFuseWorry = 60;
constexpr float kBlindBlast = 12;
constexpr float kMonsterBite = 1.5f;
/// Of two special pieces side by side, for each.
constexpr float kNeighbours = 7;
/// Special pieces are saved up, until this few moves are left.
constexpr float kLastMoves = 4;

// Any cell that is struck, and one that lies right at the work.
constexpr float kStir = 0.25f;
constexpr float kHeat = 1;
/// Round a food that only a swap brings nearer to an exit.
constexpr float kStrayFoodHeat = 4;

constexpr float kBlockerHit = 3;
constexpr float kCoverHit = 6;

// A food's way out is measured in cells of falling.
constexpr float kFoodStep = 8;
constexpr float kSidestep = 5;
/// At the end of a fall there are fewer ways to make the match that a step aside needs.
constexpr float kSidestepOnFloor = 9;
constexpr float kBlockedStep = 1.5f;
constexpr float kNoWayOut = 80;

bool IsPairGoal(MissionKind kind) { return std::ranges::count(kPairGoals, kind, &PairGoal::goal) > 0; }
bool IsSpecialGoal(MissionKind kind) {
  return kind >= MissionKind::Line && kind <= MissionKind::Rainbow_Rainbow;
}
bool IsFoodGoal(MissionKind kind) { return IsFood(FoodOfGoal(kind)); }

/// About the trouble that one unit of a goal takes.
float EffortOf(MissionKind kind) {
  if (kind <= MissionKind::Orange) return 3;
  if (IsPairGoal(kind)) return 200;
  if (kind == MissionKind::Rainbow) return 90;
  if (IsSpecialGoal(kind) || IsFoodGoal(kind)) return 40;
  if (kind == MissionKind::Bear || kind == MissionKind::TimeBomb) return 30;
  return 10;
}

/// What a special piece is worth for as long as it is not fired.
float ReserveOf(ItemType type) {
  if (type == ItemType::Rainbow) return 35;
  return type == ItemType::Bomb || type == ItemType::Ghost ? 15 : 11;
}

std::span<const Sketch::Layer> LayersOf(const Sketch::Square& square) {
  return std::span(square.layers).first(square.layerCount);
}

/// The hits after which pieces fall through the cell; nothing when they never will.
std::optional<int> HitsToOpen(const Sketch::Square& square) {
  int hits = 0;
  for (const Sketch::Layer& layer : LayersOf(square)) {
    if (layer.flags.ItemDrop) continue;
    if (!layer.flags.PanelDestroy) return std::nullopt;
    hits += layer.hitsLeft;
  }
  return hits;
}

/// Whether the goals ask for something to be done on that very cell.
bool IsWork(const Sketch& sketch, const Sketch::Square& square) {
  const ItemType type = square.piece.type;
  if (type == ItemType::TimeBomb || type == ItemType::Key) return true;
  if (type != ItemType::Normal && sketch.Wants(GoalOfPiece(square.piece))) return true;
  if (sketch.Wants(MissionKind::Jam) && !square.jam && !square.refusesJam && HitsToOpen(square)) return true;
  return std::ranges::any_of(
      LayersOf(square), [&](const Sketch::Layer& layer) { return sketch.Wants(GoalOfBlocker(layer.type)); });
}

}  // namespace

Judge::Judge(const Sketch& now) {
  WeighGoals(now);
  FindWaysOut(now);
  FindCellsToOpen(now);
  SpreadHeat(now);
}

/// The goal that lags counts for more, and so do the last few of any goal.
void Judge::WeighGoals(const Sketch& now) {
  constexpr float kLastFew = 3;

  float total = 1;
  for (const Sketch::Goal& goal : now.goals) total += EffortOf(goal.kind) * goal.left;
  for (size_t i = 0; i < now.goals.size(); ++i) {
    const auto [kind, left] = now.goals[i];
    const float share = EffortOf(kind) * left / total;
    goal_worth_[i] = EffortOf(kind) * (0.5f + share) * (1 + share * kLastFew / (left + kLastFew));
    needs_plans_ |= left > 0 && (IsSpecialGoal(kind) || IsFoodGoal(kind));
  }
}

void Judge::FindWaysOut(const Sketch& now) {
  for (int cell = 0; cell < Sketch::kCells; ++cell)
    way_out_[cell] = now.squares[cell].foodExit ? 0 : kNoWayOut;
  PerCell sidestep = Filled<Sketch::kCells>(kSidestepOnFloor);
  for (const Sketch::Square& square : now.squares) {
    if (square.source != kNowhere && HitsToOpen(square)) sidestep[square.source] = kSidestep;
  }
  for (bool shortened = true; std::exchange(shortened, false);) {
    for (int cell = Sketch::kCells - 1; cell >= 0; --cell) {
      const std::optional<int> hits = HitsToOpen(now.squares[cell]);
      if (!hits || way_out_[cell] == kNoWayOut) continue;
      const auto reachFrom = [&](int from, float step) {
        const float way = way_out_[cell] + step + *hits * kBlockedStep;
        if (from == kNowhere || way >= way_out_[from]) return;
        way_out_[from] = way;
        shortened = true;
      };
      reachFrom(now.squares[cell].source, 1);
      for (const Point side : kStraights) reachFrom(Sketch::Beside(cell, side), sidestep[cell]);
    }
  }
}

void Judge::FindCellsToOpen(const Sketch& now) {
  for (int cell = 0; cell < Sketch::kCells; ++cell) {
    if (IsWork(now, now.squares[cell])) opening_[cell] = kCoverHit;
    int upstream = now.squares[cell].source;
    for (int step = 0; step < Sketch::kSide && upstream != kNowhere; ++step) {
      if (IsFood(now.squares[upstream].piece.type)) opening_[cell] = kFoodStep;
      upstream = now.squares[upstream].source;
    }
  }
}

void Judge::SpreadHeat(const Sketch& now) {
  // Work low down stirs more of the board.
  constexpr float kDepth = 0.02f;

  std::vector<int> work;
  std::vector<int> strayFoods;
  for (int cell = 0; cell < Sketch::kCells; ++cell) {
    const auto leadsOut = [&](int next) {
      return now.squares[next].source == cell && way_out_[next] < way_out_[cell];
    };
    if (IsFood(now.squares[cell].piece.type) &&
        std::ranges::none_of(std::views::iota(0, Sketch::kCells), leadsOut)) {
      strayFoods.push_back(cell);
    }
    if (opening_[cell] > 0 || IsFood(now.squares[cell].piece.type)) work.push_back(cell);
  }
  for (int cell = 0; cell < Sketch::kCells; ++cell) {
    int nearest = 2 * Sketch::kSide;
    for (const int other : work) nearest = std::min(nearest, Sketch::StepsBetween(cell, other));
    heat_[cell] = kStir + kHeat / std::max(1, nearest) + kDepth * Sketch::PlaceOf(cell).y;
    const auto isNear = [cell](int food) { return Sketch::StepsBetween(cell, food) <= 2; };
    if (std::ranges::any_of(strayFoods, isNear)) heat_[cell] += kStrayFoodHeat;
  }
}

float Judge::WorthOf(const Sketch& sketch) const {
  float worth = (sketch.IsWon() ? kWin : 0) + kBlindBlast * sketch.blindBlasts;
  for (size_t i = 0; i < sketch.goals.size(); ++i) worth -= goal_worth_[i] * sketch.goals[i].left;
  for (int cell = 0; cell < Sketch::kCells; ++cell) {
    const Sketch::Square& square = sketch.squares[cell];
    if (sketch.struck[cell]) worth += heat_[cell];
    if (square.piece.type > ItemType::Normal) worth += WorthOfPiece(sketch, cell);
    worth -= CostOfLayers(square, cell);
  }
  return worth + (needs_plans_ ? WorthOfPairs(sketch) : 0);
}

float Judge::WorthOfPiece(const Sketch& sketch, int cell) const {
  const Sketch::Piece& piece = sketch.squares[cell].piece;
  if (IsSpecial(piece.type) || piece.type == ItemType::Ghost) return WorthOfSpecial(sketch, cell);
  if (IsFood(piece.type)) return -kFoodStep * way_out_[cell];
  if (piece.type == ItemType::JellyMon) return kMonsterBite * std::min(piece.count, JellyMon::MaxEatCnt);
  if (piece.type == ItemType::TimeBomb && piece.count <= 0) return -kExplosion;
  if (piece.type == ItemType::TimeBomb && piece.count < sketch.movesLeft) return -kFuseWorry / piece.count;
  return piece.burstsBeside ? -kBlockerHit : 0;
}

float Judge::WorthOfSpecial(const Sketch& sketch, int cell) const {
  // A piece that is a goal counts only once it is fired, but making it is the harder part.
  constexpr float kMadeShare = 0.7f;

  const Sketch::Square& square = sketch.squares[cell];
  float worth = ReserveOf(square.piece.type);
  for (size_t i = 0; i < sketch.goals.size(); ++i) {
    const auto [kind, left] = sketch.goals[i];
    if (left > 0 && kind == GoalOfPiece(square.piece)) worth += kMadeShare * goal_worth_[i];
  }
  const auto holdsPartner = [&](Point side) {
    const int next = Sketch::Beside(cell, side);
    return next != kNowhere && sketch.squares[next].Swaps() && IsSpecial(sketch.squares[next].piece.type);
  };
  if (square.Swaps() && std::ranges::any_of(kStraights, holdsPartner)) worth += kNeighbours;
  return worth * std::min(1.f, sketch.movesLeft / kLastMoves);
}

/// How far the board has come towards each combination that is a goal.
float Judge::WorthOfPairs(const Sketch& sketch) const {
  constexpr float kPerHalf = 0.2f;
  constexpr float kTogether = 0.3f;

  std::vector<int> specials;
  for (int cell = 0; cell < Sketch::kCells; ++cell) {
    if (IsSpecial(sketch.squares[cell].piece.type) && sketch.squares[cell].Swaps()) specials.push_back(cell);
  }
  const auto familyAt = [&](int cell) { return FamilyOf(sketch.squares[cell].piece.type); };

  float worth = 0;
  for (size_t i = 0; i < sketch.goals.size(); ++i) {
    const PairGoal* pair = std::ranges::find(kPairGoals, sketch.goals[i].kind, &PairGoal::goal);
    if (pair == std::end(kPairGoals) || sketch.goals[i].left == 0) continue;
    float best = 0;
    for (const int a : specials) {
      if (familyAt(a) == pair->first || familyAt(a) == pair->second) best = std::max(best, kPerHalf);
      for (const int b : specials) {
        if (a == b || familyAt(a) != pair->first || familyAt(b) != pair->second) continue;
        best = std::max(best, 2 * kPerHalf + kTogether / Sketch::StepsBetween(a, b));
      }
    }
    worth += best * goal_worth_[i];
  }
  return worth;
}

float Judge::CostOfLayers(const Sketch::Square& square, int cell) const {
  float cost = 0;
  for (const Sketch::Layer& layer : LayersOf(square)) {
    if (layer.type == PanelType::Wafer_floor) continue;
    // Ice cream spreads when it is left alone; cakes and jewel trees pay out.
    const bool urgent = layer.type == PanelType::IceCream_Block || layer.type == PanelType::JewelTree_A ||
                        (layer.type >= PanelType::Cake_A && layer.type <= PanelType::Cake_D);
    cost += layer.hitsLeft * (kBlockerHit * (urgent ? 2 : 1) + opening_[cell]);
  }
  return cost;
}

}  // namespace velmorra::playtest
