/*
 * Shows a line blast as stretching beams with sliding edges and flying shots. The row, column and
 * diagonal calls all meet in Play, which places the effect, dresses each beam, starts its tween,
 * sends out the shots and sets the restore time. OnCreate comes before all of that, because it
 * fills the map of beam sprites and the list of trails which the later steps read. The larger
 * bursts and bars take a separate path, at a depth of their own.
 */
#include "specials/effects/twin_line_effect.h"

#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "specials/effects/effect_manager.h"
#include "specials/effects/particle_manager.h"

namespace velmorra {
namespace {

constexpr float kTrailSaturation = 0.359375f;
const Vec3 kGrownBar{3, 3.5f, 1};
constexpr float kSecondBarDelay = 0.25f;

}  // namespace

void TwinLineEffect::Describe(Fields& f) {
  BeamEffect::Describe(f);
  f("m_ListLineBigSpr", m_ListLineBigSpr)("InitializedColor", InitializedColor)("scale_x", scale_x);
  f("scale_up_time", scale_up_time)("move_amount", move_amount)("shotBig_gap", shotBig_gap);
}

void TwinLineEffect::OnCreate() {
  BeamEffect::OnCreate();
  for (Sprite* beam : {LineX, LineY, LineCL, LineCR}) {
    // The order matters: Sweep moves entry 1 down and entry 2 up, and leaves entry 0 in place.
    SameSpritesDict[beam] = {beam, &beam->Child<Sprite>("Alpha"), &beam->Child<Sprite>("Beta")};
  }
  for (const Sprite* shot : LineShots) LineFollows.push_back(&shot->Child<ParticleSystem>("Trail"));
}

void TwinLineEffect::LineCEffect(Vec3 pos, ColorType color, bool bonus) {
  Play(pos, color, {LineCL, LineCR}, LineType::CrossLT, bonus);
}

void TwinLineEffect::Play(Vec3 pos, ColorType color, std::initializer_list<Sprite*> beams, LineType line,
                          bool bonus) {
  MoveTo(pos, kBeamDepth);
  // A random colour is settled once here, so that the beams and their shots agree.
  color = OrAny(color);
  const float length = (bonus ? scale_y_bonus : scale_y) * (line == LineType::CrossLT ? kDiagonal : 1);
  for (Sprite* beam : beams) {
    SetSprite(beam, Entry(m_ListLineSpr, color));
    // A bonus beam has its own length and time, and its edges slide half as far: 0.15 instead of
    // 0.3 by default.
    Sweep(beam, length, bonus ? scale_time_bonus : scale_time, bonus ? move_amount / 2 : move_amount);
  }
  LineShotEffect(color, line, bonus);
  SetRestoreTime(kBeamLife);
}

void TwinLineEffect::SetSprite(Sprite* beam, const Picture* picture) {
  for (Sprite* sprite : SameSpritesDict.at(beam)) sprite->picture = picture;
}

void TwinLineEffect::SetColor(Sprite* beam, Color color) {
  for (Sprite* sprite : SameSpritesDict.at(beam)) sprite->color = color;
}

// One tween drives all of a beam, since a chain of blasts has dozens of them running.
void TwinLineEffect::Sweep(Sprite* beam, float length, float time, float slide) {
  // Works out the whole look from the elapsed seconds alone. `progress` turns a stretch of that
  // time into 0 to 1 and stays at either limit outside it.
  const auto pose = [=, this](float elapsed) {
    const auto progress = [elapsed](float from, float to) {
      return elapsed >= to ? 1 : std::max(elapsed - from, 0.f) / (to - from);
    };
    // The length grows over the whole time, while the width swells until `scale_up_time` and then
    // shrinks to nothing. With the defaults and a time of 0.9, the width is 1.5 at 0.45 s and 0.75
    // at 0.675 s.
    const float widened = Lerp(1.f, scale_x, Eased(Ease::InSine, progress(0, scale_up_time)));
    beam->node().localScale = {Lerp(1.f, length, progress(0, time)),
                               widened * (1 - progress(scale_up_time, time)), 1};

    const std::vector<Sprite*>& sprites = SameSpritesDict.at(beam);
    sprites[1]->node().localPosition.y = -slide * progress(0, time);
    sprites[2]->node().localPosition.y = slide * progress(0, time);
    // Fading begins halfway and is quick at first: at three quarters of the time only a quarter of
    // the alpha is left.
    const float faded = Eased(Ease::OutQuad, progress(time / 2, time));
    SetColor(beam, InitializedColor.WithAlpha(InitializedColor.a * (1 - faded)));
  };
  // The last run left the beam thin and faded, so the first pose is set before the beam is shown.
  pose(0);
  beam->node().Show();
  // The value runs from 0 to `time` in `time` seconds. It must stay linear to serve as a clock,
  // since `pose` does its own easing.
  tween::Value(node(), 0, time, time, pose).SetEase(Ease::Linear).OnComplete([beam] { beam->node().Hide(); });
}

void TwinLineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
  const Color pale = ParticleColorConvert(EffectManager::GetColor(color));
  for (ParticleSystem* trail : LineFollows) ParticleColorSet(*trail, pale);
  FlyLineShots(color, line, bonus);
}

void TwinLineEffect::ParticleColorSet(ParticleSystem& system, Color color) { Tint(system, color); }

// Keeps the brightness and the hue but replaces the saturation: (0, 0.5, 1) becomes about (0.64,
// 0.82, 1). A grey has no hue and would divide by zero, so it takes red. The result is opaque
// whatever alpha came in.
Color TwinLineEffect::ParticleColorConvert(Color color) {
  const Vec3 rgb(color.Channels());
  const float value = std::max({rgb.r, rgb.g, rgb.b});
  const float least = std::min({rgb.r, rgb.g, rgb.b});
  const Vec3 hue = value > least ? (rgb - least) / (value - least) : Vec3(1, 0, 0);
  return Color::Of(Vec4(Lerp(Vec3(1), hue, kTrailSaturation) * value, 1));
}

void TwinLineEffect::CombineBrust_Sprite(Vec3 pos, ColorType /*color*/, bool cross) {
  ShowBurst(pos, cross).Insert(kBurstDelay, tween::RotateTo(*LineBig_Sprite, 180, kBurstTime).SetRelative());
  EffectManager::Instance->BigShotEffect(pos + Vec3(0, 0, -1));
}

void TwinLineEffect::CombineBrust_Sprite1(Vec3 pos, ColorType color, bool cross) {
  GrowBar(Child<Sprite>("LineBig_Sprite1"), pos, color, cross ? 45 : 0, kBurstDelay);
}

void TwinLineEffect::CombineBrust_Sprite2(Vec3 pos, ColorType color, bool cross) {
  // This bar stands at a right angle to the first one, 90 against 0 degrees or 135 against 45, and
  // starts on its own delay.
  GrowBar(Child<Sprite>("LineBig_Sprite2"), pos, color, cross ? 135 : 90, kSecondBarDelay);
}

void TwinLineEffect::GrowBar(Sprite& bar, Vec3 pos, ColorType color, float turn, float delay) {
  MoveTo(pos, kBurstDepth);
  bar.picture = Entry(m_ListLineBigSpr, color);
  bar.node().localRotation = turn;
  // The previous run left the bar grown, so it goes back to 1 before it grows again.
  bar.node().SetScale(1);
  bar.node().Show();
  Sequence(node())
      .Insert(delay, tween::ScaleTo(bar.node(), kGrownBar, kBurstTime).SetEase(Ease::InQuad))
      .AppendInterval(kBurstLinger)
      .AppendCallback([&bar] { bar.node().Hide(); });
}

void TwinLineEffect::LineShotBigEffect(Vec3 pos, ColorType color, LineType line) {
  MoveTo(pos, kBurstDepth);
  FlyShots(FindShots("LineShotBig"), Entry(m_ListLineBigSpr, color), line, shotBig_gap, shotmove, shottime);
  SetRestoreTime(kCombinationLife);
}

}  // namespace velmorra
