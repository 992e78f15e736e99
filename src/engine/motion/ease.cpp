#include "engine/motion/ease.h"

#include <cmath>

#include "engine/base/math.h"

namespace velmorra {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float InBounce(float t) {
  // Four parabolas of the same curvature, each with its apex and depth.
  constexpr struct {
    float end, apex, floor;
  } kHops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}};
  const float x = (1 - t) * 2.75f;
  for (const auto& hop : kHops) {
    if (x < hop.end) return 1 - ((x - hop.apex) * (x - hop.apex) + hop.floor);
  }
  return 0;
}

// The "in" form of each family, in the order of `Ease`; the other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    InBack,
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f); },
    InBounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace velmorra
