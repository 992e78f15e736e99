#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// 1 for a row whose road runs from left to right, -1 for one that comes back.
constexpr float RoadDirection(int row) { return row % 2 == 0 ? 1 : -1; }

/// Dresses a row of the map in its land: the sprite "Ground", and the sprites below "Props".
class RowScenery final : public Component {
 public:
  void Describe(Fields& f) override { f("row", fixed_row_)("ground", fixed_ground_); }

  /// Counted from 0. Rows off either end of the road continue its first and last land.
  void ShowRow(int row);

 private:
  void OnCreate() override;

  /// For a row that is not recycled.
  std::optional<int> fixed_row_;
  /// Beyond the ends of the road: the ending of the ground's name.
  std::string fixed_ground_;
};

}  // namespace velmorra
