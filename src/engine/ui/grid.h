#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Places its active children in rows, left to right and top to bottom: at its start, and on request.
///
///     "Grid": {"cellWidth": 120, "pivot": [0.5, 0.5]}       // one row, centred
///     "Grid": {"cellHeight": 110, "columns": 1}             // a list, downwards from the object
class Grid : public Component {
 public:
  void Describe(Fields& f) override;

  void Reposition();

  float cellWidth = 100;
  float cellHeight = 100;
  /// 0 puts all in one row.
  int columns = 0;
  /// Where the object lies among the cells' centres: (0, 1) is the first cell, (0.5, 0.5) their middle. A
  /// short last row is aligned by it too.
  Vec2 pivot{0, 1};

 private:
  void OnStart() override { Reposition(); }
};

}  // namespace velmorra
