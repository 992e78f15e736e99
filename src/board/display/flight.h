#pragma once

#include "engine/motion/tween.h"

namespace velmorra {

/// How far in front of the board a flying piece is.
constexpr Vec3 kFlightLift{0, 0, -1};

/// Flies a piece to a point of the world. It swells to `peakScale` half way, and ends at `endScale`.
Sequence Fly(Node& piece, Vec3 target, float seconds, float peakScale, float endScale);

}  // namespace velmorra
