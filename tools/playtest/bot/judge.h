#pragma once

#include "playtest/bot/sketch.h"

namespace velmorra::playtest {

/// Tells how good the boards are that one turn could lead to. Worth is in points, of which a plain match of
/// no use to the goals has about 1 and one hit on a wanted blocker 10.
class Judge {
 public:
  /// `now` is the board before the move; it decides what matters where.
  explicit Judge(const Sketch& now);

  float WorthOf(const Sketch& sketch) const;
  /// Whether an open goal takes moves that only prepare others: special pieces and foods do.
  bool NeedsPlans() const { return needs_plans_; }

 private:
  using PerCell = std::array<float, Sketch::kCells>;

  void WeighGoals(const Sketch& now);
  void FindWaysOut(const Sketch& now);
  void FindCellsToOpen(const Sketch& now);
  void SpreadHeat(const Sketch& now);

  float WorthOfPiece(const Sketch& sketch, int cell) const;
  float WorthOfSpecial(const Sketch& sketch, int cell) const;
  float WorthOfPairs(const Sketch& sketch) const;
  float CostOfLayers(const Sketch::Square& square, int cell) const;

  /// Of one unit of each goal.
  std::array<float, Stage::kMaxGoals> goal_worth_{};
  /// The effort that takes a food from each cell to an exit.
  PerCell way_out_{};
  /// What a hit on a blocker gains because of what it covers or holds up.
  PerCell opening_{};
  /// What stirring a cell is worth, by its nearness to the work that is left.
  PerCell heat_{};
  bool needs_plans_ = false;
};

}  // namespace velmorra::playtest
