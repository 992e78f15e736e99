/*
 * Builds one tween sequence in which a linear move spans the whole time while two scale tweens,
 * one after the other, take half of it each.
 */
#include "board/display/flight.h"

namespace velmorra {

Sequence Fly(Node& piece, Vec3 target, float seconds, float peakScale, float endScale) {
  const float half = seconds / 2;
  Sequence flight(piece);
  flight.Insert(0, tween::MoveTo(piece, target, seconds).SetEase(Ease::Linear))
      .Insert(0, tween::ScaleTo(piece, peakScale, half).SetEase(Ease::OutCubic))
      .Insert(half, tween::ScaleTo(piece, endScale, half).SetEase(Ease::InCubic));
  return flight;
}

}  // namespace velmorra
