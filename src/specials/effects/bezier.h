#pragma once

#include "engine/base/math.h"

namespace velmorra {

/// A cubic curve from `p0` to `p3`, whose handles `p1` and `p2` are relative to those ends.
struct Bezier {
  /// A point of the quadratic curve, in the plane or in space.
  template <class V>
  static V Bezier2(V start, V control, V end, float t) {
    return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
  }

  /// A point of the cubic curve with the control points `st` and `et`.
  template <class V>
  static V Bezier3(V s, V st, V et, V e, float t) {
    return Lerp(Bezier2(s, st, et, t), Bezier2(st, et, e, t), t);
  }

  Vec3 GetPointAtTime(float t) const { return Bezier3(p0, p0 + p1, p3 + p2, p3, t); }

  Vec3 p0{0}, p1{0}, p2{0}, p3{0};
};

}  // namespace velmorra
