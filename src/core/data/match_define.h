#pragma once

namespace velmorra {

/// The size of the board. Cell (x, y) has the index x + 9 y, with row 0 at the top.
struct MatchDefine {
  static constexpr int MaxX = 9;
  static constexpr int MaxY = 9;
  static constexpr int MaxCell = MaxX * MaxY;
  static constexpr int MaxColor = 6;
  /// One cell, in world units.
  static constexpr float BoardWidth = 0.72f;
  static constexpr float BoardHeight = 0.72f;
};

/// A cell's position.
struct Point {
  int x = 0;
  int y = 0;

  bool operator==(const Point&) const = default;
};

}  // namespace velmorra
