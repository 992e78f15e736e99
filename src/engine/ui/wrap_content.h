#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A long vertical list made of a few rows: its children. Row `index` lies at local y = `index` * `itemSize`,
/// so a list that runs downwards has the indices 0, -1, -2 and so on. As the `ScrollView` above moves, rows
/// that leave one side come back on the other. They should cover the view with two to spare.
///
///     {"name": "Rows", "WrapContent": {"itemSize": 200, "minIndex": -74},
///      "children": [{"use": "UI/Row", "name": "Row$i", "repeat": 8, "step": [0, -200]}]}
class WrapContent : public Component {
 public:
  void Describe(Fields& f) override;

  /// Moves the rows that are too far from the view, from wherever they are, and sets them up.
  void Wrap();
  /// Lines the rows up round the view and sets all of them up. This also happens at the start.
  void Rebuild();
  /// The stretch of the y axis that the whole list takes, in local space.
  Rect Bounds() const;

  float itemSize = 100;
  int minIndex = 0;
  int maxIndex = 0;
  /// Gets a row that was placed, its place among the children, and its index in the list.
  std::function<void(Node& row, int wrapIndex, int realIndex)> onInitializeItem;

 private:
  void OnStart() override { Rebuild(); }
  void OnLateUpdate() override;

  int RowCount() const { return static_cast<int>(node().Children().size()); }
  /// The index of the uppermost row when the rows lie round the view.
  int TopIndex() const;
  void PlaceRow(int wrapIndex, int realIndex);

  int top_ = 0;
};

}  // namespace velmorra
