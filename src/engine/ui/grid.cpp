/*
 * Collects the active children, then gives each a cell by its order, so inactive ones leave no gap
 * and keep their old position.
 */
#include "engine/ui/grid.h"

namespace velmorra {

void Grid::Describe(Fields& f) {
  f("cellWidth", cellWidth)("cellHeight", cellHeight)("columns", columns)("pivot", pivot);
}

void Grid::Reposition() {
  std::vector<Node*> cells;
  for (const auto& child : node().Children()) {
    if (child->IsActive()) cells.push_back(child.get());
  }
  const int count = static_cast<int>(cells.size());
  // With no cells this can be 0, but then the loop that divides by it does not run.
  const int perRow = columns > 0 ? columns : count;

  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    // Five cells in rows of three: the second row has its last column at 1, so a pivot x of 0.5
    // shifts its two cells by half a cell.
    const Vec2 last(std::min(perRow, count - row * perRow) - 1, (count - 1) / perRow);
    const Vec2 place = Vec2(i % perRow, row) - last * Vec2(pivot.x, 1 - pivot.y);
    cells[i]->localPosition = Vec3(place * Vec2(cellWidth, -cellHeight), cells[i]->localPosition.z);
  }
}

}  // namespace velmorra
