/*
 * Recycles a fixed set of child rows to stand for a long list. Each late update works out which
 * index should be uppermost and, when that changes, moves just the rows that fell outside the
 * window.
 */
#include "engine/ui/wrap_content.h"

#include <cmath>

#include "engine/ui/scroll_view.h"

namespace velmorra {

void WrapContent::Describe(Fields& f) {
  f("itemSize", itemSize)("minIndex", minIndex)("maxIndex", maxIndex);
  if (itemSize <= 0) f.Fail("itemSize must be above 0");
}

Rect WrapContent::Bounds() const {
  return {Vec2(0, minIndex - 0.5f) * itemSize, Vec2(0, maxIndex + 0.5f) * itemSize};
}

int WrapContent::TopIndex() const {
  float middle = 0;
  Affine toView;
  for (const Node* above = &node(); above; above = above->Parent()) {
    if (const auto* view = above->Get<ScrollView>()) {
      // toView has gathered the matrices from here up to the view, so its inverse brings the
      // view's centre into local space.
      middle = toView.Inverse()(view->ViewBounds().Centre()).y / itemSize;
      break;
    }
    toView = above->LocalMatrix() * toView;
  }
  const int top = static_cast<int>(std::lround(middle + static_cast<float>(RowCount() - 1) / 2));
  return std::min(maxIndex, std::max(top, minIndex + RowCount() - 1));
}

void WrapContent::Wrap() {
  top_ = TopIndex();
  const int count = RowCount();
  for (int i = 0; i < count; ++i) {
    const int index = static_cast<int>(std::lround(node().Children()[i]->localPosition.y / itemSize));
    // The second remainder keeps the distance from the top positive: with top 0 and 8 rows, index
    // 1 gives 7 and lands at -7.
    const int wrapped = top_ - ((top_ - index) % count + count) % count;
    if (wrapped != index) PlaceRow(i, wrapped);
  }
}

void WrapContent::Rebuild() {
  top_ = TopIndex();
  for (int i = 0; i < RowCount(); ++i) PlaceRow(i, top_ - i);
}

void WrapContent::OnLateUpdate() {
  if (TopIndex() != top_) Wrap();
}

void WrapContent::PlaceRow(int wrapIndex, int realIndex) {
  Node& row = *node().Children()[wrapIndex];
  row.localPosition.y = static_cast<float>(realIndex) * itemSize;
  row.SetActive(realIndex >= minIndex);
  if (realIndex >= minIndex) Run(onInitializeItem, row, wrapIndex, realIndex);
}

}  // namespace velmorra
