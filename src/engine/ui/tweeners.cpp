/*
 * Turns elapsed time into an eased fraction that each subclass blends between its two ends. Replay
 * resets the clock, and updates go on until a Once tween completes or Stop is called.
 */
#include "engine/ui/tweeners.h"

#include <cmath>

namespace velmorra {
namespace {

/// How far along its way a tweener is after that many durations.
double Progress(Tweener::Style style, double plays) {
  switch (style) {
    case Tweener::Style::Once:
      return std::min(plays, 1.0);
    case Tweener::Style::Loop:
      return std::fmod(plays, 1);
    case Tweener::Style::PingPong:
      // Folds every second play back: 0.25 plays give 0.25, and 1.75 plays give 0.25 again on the
      // way home.
      return 1 - std::abs(std::fmod(plays, 2) - 1);
  }
  return 1;
}

}  // namespace

void Tweener::Describe(Fields& f) {
  f("delay", delay)("duration", duration)("style", style)("ease", ease)("playOnShow", playOnShow);
}

void Tweener::Replay() {
  SetEnabled(true);
  time_ = 0;
  playing_ = true;
  // Shows the start value at once, so it also holds during the delay.
  Apply(0);
}

void Tweener::OnShown() {
  if (playOnShow) Replay();
}

void Tweener::OnUpdate() {
  if (!playing_) return;
  time_ += Time::Delta();
  if (time_ < delay) return;
  const double plays = duration > 0 ? (time_ - delay + Time::kTolerance) / duration : 1;
  Apply(Eased(ease, static_cast<float>(Progress(style, plays))));
  playing_ = style != Style::Once || plays < 1;
}

void TweenPosition::Apply(float t) { node().localPosition = Vec3(Lerp(from, to, t), node().localPosition.z); }

void TweenScale::Apply(float t) { node().localScale = Lerp(from, to, t); }

void TweenRotation::Apply(float t) { node().localRotation = Lerp(from, to, t); }

void TweenAlpha::Apply(float t) { node().alpha = std::clamp(Lerp(from, to, t), 0.f, 1.f); }

}  // namespace velmorra
