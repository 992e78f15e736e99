/*
 * Sweeps beams out from a point while they fade, and sends the shots along with them.
 */
#include "specials/effects/line_effect.h"

#include "engine/draw/sprite.h"

namespace velmorra {

void LineEffect::LineShotBigEffect(Vec3 pos, ColorType /*color*/, LineType /*line*/) {
  MoveTo(pos, kBurstDepth);
  StartRoutine(ReStore(kCombinationLife));
}

Routine LineEffect::ReStore(float time) {
  co_await Seconds(time);
  Restore();
}

void LineEffect::Play(Vec3 pos, ColorType color, std::initializer_list<Sprite*> beams, LineType line,
                      bool bonus) {
  MoveTo(pos, kBeamDepth);
  // Settled once, before the loop, so that the beams and the shots share the colour when it is
  // drawn at random.
  color = OrAny(color);
  const float time = bonus ? scale_time_bonus : scale_time;
  Sequence sweep(node());
  for (Sprite* beam : beams) {
    beam->picture = Entry(m_ListLineSpr, color);
    // The last run left the beam faded and stretched, so opacity and scale start afresh.
    beam->color = kWhite;
    beam->node().SetScale(1);
    beam->node().Show();
    sweep.Insert(0, tween::ScaleX(beam->node(), bonus ? scale_y_bonus : scale_y, time));
    // Fades over the second half of the stretch: for a bonus of 0.45 seconds it starts at 0.225
    // and ends with the stretch.
    sweep.Insert(time / 2, tween::FadeTo(*beam, 0, time / 2));
  }
  LineShotEffect(color, line, bonus);
  SetRestoreTime(kBeamLife);
}

}  // namespace velmorra
