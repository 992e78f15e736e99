/*
 * Moves points by bounded steps, inverts affine maps and bounds what they make of a rectangle.
 */
#include "engine/base/math.h"

namespace velmorra {

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Affine Affine::Inverse() const {
  if (Collapsed()) return {Vec2(0), Vec2(0), Vec2(0)};
  const float determinant = x.x * y.y - x.y * y.x;
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up the reach of both axes: a 4 by 2 rectangle turned by 90 degrees gets
  // the size 2 by 4.
  return Rect::Around((*this)(rect.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
}

}  // namespace velmorra
