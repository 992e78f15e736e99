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

  Bezier() = default;
  Bezier(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

  Vec3 GetPointAtTime(float t) {
    if (p0 != b0 || p1 != b1 || p2 != b2 || p3 != b3) SetConstant();
    return ((A * t + B) * t + C) * t + p0;
  }

  Vec3 p0{0}, p1{0}, p2{0}, p3{0};

 private:
  void SetConstant() {
    C = 3.f * p1;
    B = 3.f * ((p3 + p2) - (p0 + p1)) - C;
    A = p3 - p0 - C - B;
    b0 = p0, b1 = p1, b2 = p2, b3 = p3;
  }

  /// The polynomial's coefficients, and the points they were worked out for.
  Vec3 A{0}, B{0}, C{0};
  Vec3 b0{0}, b1{0}, b2{0}, b3{0};
};

}  // namespace velmorra
