/*
 * Holds what the line effects have in common: finding their sprites, flying the shots outward and
 * showing the big burst. The shots take their directions from the kCourses table, and their tweens
 * are tied to the effect's own node. Hiding the effect therefore stops them all and hides the
 * parts, which leaves it ready for its next use.
 */
#include "specials/effects/beam_effect.h"

#include "board/pieces/item.h"
#include "engine/base/random.h"
#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

constexpr float kShotGap = 0.15f;
constexpr float kShotDepth = -0.5f;
constexpr float kBurstStartScale = 0.3f;

struct Course {
  LineType line;
  size_t shot;
  float x, y;
  float turn;
};

// LineX uses shots 0 and 1 and LineY uses 2 and 3, so a row and a column can fly together without
// sharing a sprite. CrossLT takes all four. A turn of 0 points up and positive turns go to the
// left, so the shot with x of -1 is turned by 90.
constexpr Course kCourses[] = {
    {LineType::LineX, 0, -1, 0, 90},     {LineType::LineX, 1, 1, 0, -90},    //
    {LineType::LineY, 2, 0, 1, 0},       {LineType::LineY, 3, 0, -1, 180},   //
    {LineType::CrossLT, 0, -1, 1, 45},   {LineType::CrossLT, 1, 1, 1, -45},  //
    {LineType::CrossLT, 2, -1, -1, 135}, {LineType::CrossLT, 3, 1, -1, -135},
};

}  // namespace

void BeamEffect::Describe(Fields& f) {
  f("m_ListLineSpr", m_ListLineSpr)("m_ListLineShotSpr", m_ListLineShotSpr);
  f("scale_y", scale_y)("scale_time", scale_time)("scale_y_bonus", scale_y_bonus);
  f("scale_time_bonus", scale_time_bonus)("shotmove", shotmove)("shottime", shottime);
  f("shotmove_small", shotmove_small)("shottime_small", shottime_small);
}

void BeamEffect::OnCreate() {
  LineX = &Child<Sprite>("LineX");
  LineY = &Child<Sprite>("LineY");
  LineCL = &Child<Sprite>("LineCL");
  LineCR = &Child<Sprite>("LineCR");
  LineShots = FindShots("LineShot");
  LineBig_Sprite = &Child("LineBig_Sprite");
}

// A beam outlasts the effect's time on show. Left running, its end would hide the beam of the next use.
void BeamEffect::OnHidden() {
  tween::Kill(node());
  for (const auto& part : node().Children()) part->Hide();
}

BeamEffect::Shots BeamEffect::FindShots(std::string_view prefix) const {
  Shots shots{};
  // The child names count from 1, so index 0 is the child whose name ends in 1.
  for (size_t i = 0; i < shots.size(); ++i)
    shots[i] = &Child<Sprite>(std::string(prefix) + std::to_string(i + 1));
  return shots;
}

const Picture* BeamEffect::Entry(const Sheet& sheet, ColorType color) {
  // Colours outside RED to ORANGE have no frame and give null.
  return color >= ColorType::RED && color <= ColorType::ORANGE ? sheet[FrameOf(color)] : nullptr;
}

ColorType BeamEffect::OrAny(ColorType color) {
  if (color != ColorType::None) return color;
  // The upper bound is raised by one to include MaxColor. The draw comes from DecorRandom, not
  // from the PlayRandom that the abilities use.
  return static_cast<ColorType>(DecorRandom().Range(1, MatchDefine::MaxColor + 1));
}

void BeamEffect::FlyShots(const Shots& shots, const Picture* picture, LineType line, float gap,
                          float distance, float seconds) {
  // The CrossLT courses already cover all four diagonals, so both kinds of cross share them.
  if (line == LineType::CrossRT) line = LineType::CrossLT;
  const float endDepth = line == LineType::CrossLT ? 2 * kShotDepth : kShotDepth;
  Sequence flight(node());
  for (const Course& course : kCourses) {
    if (course.line != line) continue;
    const Vec2 way{course.x, course.y};
    shots[course.shot]->picture = picture;
    Node& shot = shots[course.shot]->node();
    // The direction is not scaled to length 1. A diagonal shot moves the full gap and distance
    // along both axes and so covers about 1.4 times the way of a straight one.
    shot.localPosition = Vec3(way * gap, kShotDepth);
    shot.localRotation = course.turn;
    shot.Show();
    flight.Insert(0, tween::LocalMoveTo(shot, Vec3(way * distance, endDepth), seconds).SetEase(Ease::Linear));
    flight.InsertCallback(seconds, [&shot] { shot.Hide(); });
  }
}

void BeamEffect::FlyLineShots(ColorType color, LineType line, bool bonus) {
  // Only a bonus cross flies the small way; bonus rows and columns keep the full distance and
  // time.
  const bool small = bonus && (line == LineType::CrossLT || line == LineType::CrossRT);
  FlyShots(LineShots, Entry(m_ListLineShotSpr, color), line, kShotGap, small ? shotmove_small : shotmove,
           small ? shottime_small : shottime);
}

Sequence BeamEffect::ShowBurst(Vec3 pos, bool cross) {
  MoveTo(pos, kBurstDepth);
  Node& burst = *LineBig_Sprite;
  burst.localRotation = cross ? 45 : 0;
  burst.SetScale(kBurstStartScale);
  burst.Show();
  // The sequence is returned so that a caller can add its own steps to it.
  return Sequence(node())
      .AppendInterval(kBurstDelay)
      .Append(tween::ScaleTo(burst, 1, kBurstTime).SetEase(Ease::Linear))
      .AppendInterval(kBurstLinger)
      .AppendCallback([&burst] { burst.Hide(); });
}

}  // namespace velmorra
