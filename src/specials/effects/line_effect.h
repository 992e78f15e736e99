#pragma once

#include "specials/effects/beam_effect.h"

namespace velmorra {

/// The burst in the middle of a bomb's sweep. It also has plain beams, which no ability uses.
class LineEffect final : public BeamEffect {
 public:
  void CombineBrust_Sprite(Vec3 pos, ColorType /*color*/, bool cross) { ShowBurst(pos, cross); }
  /// Only schedules the return to the pool.
  void LineShotBigEffect(Vec3 pos, ColorType color, LineType line);
  /// Hands the effect back after that long.
  Routine ReStore(float time);

  void LineXEffect(Vec3 pos, ColorType color) { Play(pos, color, {LineX}, LineType::LineX, false); }
  void LineYEffect(Vec3 pos, ColorType color) { Play(pos, color, {LineY}, LineType::LineY, false); }
  void LineCEffect(Vec3 pos, ColorType color, bool bonus) {
    Play(pos, color, {LineCL, LineCR}, LineType::CrossLT, bonus);
  }
  void LineShotEffect(ColorType color, LineType line, bool bonus) { FlyLineShots(color, line, bonus); }

 private:
  void Play(Vec3 pos, ColorType color, std::initializer_list<Sprite*> beams, LineType line, bool bonus);
};

}  // namespace velmorra
