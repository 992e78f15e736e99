/*
 * Slides a cell's arrow along its drop direction and spreads this from cell to cell as a wave.
 * Play takes a new number from a counter shared by the scene; Join starts the local run only for a
 * number above the last one seen, and Co_Run then calls Join on the cells fed from here. Run and
 * fade share one routine handle, so starting either stops the other.
 */
#include "board/display/gravity_displayer.h"

#include "board/cells/board.h"
#include "engine/draw/sprite.h"

namespace velmorra {
namespace {

constexpr float kRunSeconds = 0.8f;
/// The share of its run after which an arrow passes the wave on.
constexpr float kHandOver = 0.15f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTravel = 0.52f;
constexpr Vec3 kOffset{0, 0, -10};

}  // namespace

Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
  // In the order of `DROP_DIR`.
  constexpr Vec2 kFlows[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {0, 0}};
  return {kFlows[static_cast<size_t>(dir)] * kTravel, 0};
}

void GravityDisplayer::Describe(Fields& f) {
  f("DropDirections", DropDirections)("target", target);
  f("alphaCurve", alphaCurve)("positionCurve", positionCurve);
}

void GravityDisplayer::OnCreate() {
  m_Board = &node().Require<Board>();
  // Another cell's Co_Run reaches this arrow through the pointer, so it must be set before a wave
  // arrives.
  m_Board->m_GravityDisplayer = this;
}

void GravityDisplayer::OnShown() {
  Item::OnClickItem.Add(this, [this](Item* /*item*/) { Disable(); });
}

void GravityDisplayer::OnHidden() { Item::OnClickItem.Remove(this); }

void GravityDisplayer::Play() { Join(++last_wave_); }

void GravityDisplayer::Join(int wave) {
  // Where the directions form a loop, a wave goes round it once.
  if (wave <= wave_) return;
  wave_ = wave;

  if (m_Board->Drop_Dir() != DROP_DIR::U) useDefaultGravity = false;
  target->picture = DropDirections[static_cast<size_t>(m_Board->Drop_Dir())];
  AnimationRoutine.Stop();
  AnimationRoutine = StartRoutine(Co_Run());
}

Routine GravityDisplayer::Co_Run() {
  const Vec3 end = GetDropPosition(m_Board->Drop_Dir());
  bool handedOver = false;
  for (float progress = 0; progress < 1; progress += Time::Delta() / kRunSeconds) {
    SetOpacity(alphaCurve.Evaluate(progress));
    target->node().localPosition = kOffset + end * positionCurve.Evaluate(progress);
    // The exchange lets this happen once per run, about 0.12 seconds in: 0.15 of 0.8.
    if (progress > kHandOver && !std::exchange(handedOver, true)) {
      for (Board* fed : m_Board->GravityReference()) fed->m_GravityDisplayer->Join(wave_);
    }
    co_await NextFrame();
  }
  // The loop ends without evaluating progress 1, so the arrow is hidden here.
  SetOpacity(0);
}

void GravityDisplayer::Disable() {
  // Also halts a run that has not handed over yet, so the wave goes no further from this cell.
  AnimationRoutine.Stop();
  if (target->node().IsActive()) AnimationRoutine = StartRoutine(Co_Fade());
}

Routine GravityDisplayer::Co_Fade() {
  const float start = target->color.a;
  for (float progress = 0; progress < 1; progress += Time::Delta() / kFadeSeconds) {
    SetOpacity(Lerp(start, 0.f, progress));
    co_await NextFrame();
  }
  SetOpacity(0);
}

void GravityDisplayer::Stop() {
  AnimationRoutine.Stop();
  SetOpacity(0);
}

void GravityDisplayer::SetOpacity(float opacity) {
  target->color.a = std::clamp(opacity, 0.f, 1.f);
  // While IsPanelFixed holds, the arrow stays inactive whatever its opacity.
  target->node().SetActive(opacity > 0 && !m_Board->IsPanelFixed());
}

}  // namespace velmorra
