/*
 * Plays a full-screen card as a timed sequence. `Play` resets the state, shows the card and starts
 * the `Run` routine, which counts down until the time is up or `skipped_` is set by the button or
 * the back key. `Run` then hides the card and hands the ending to the stored handler.
 */
#include "desktop/stand_ins/ads/full_screen_ad.h"

#include <cmath>

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

constexpr double kBrokenSeconds = 0.5;
constexpr float kRaysTurnSeconds = 14;
constexpr float kBobSeconds = 0.7f;

}  // namespace

void FullScreenAd::OnCreate() {
  OnClick(*this, "Skip", [this] { skipped_ = true; });
}

void FullScreenAd::Play(std::function<void(Ending)> done, bool broken) {
  // A card in use refuses a second ad at once, in the same call, and leaves the first one's
  // handler in place.
  if (node().IsShown()) return done(Ending::Failed);
  done_ = std::move(done);
  skipped_ = false;
  node().Show();
  Animate();
  ShowCountdown(0);
  StartRoutine(Run(broken));
}

Routine FullScreenAd::Run(bool broken) {
  // Real time keeps the countdown going while the application is paused.
  const double start = Time::Real();
  const double length = broken ? kBrokenSeconds : seconds_;

  // The caller finishes its frame before it hears that the application goes away.
  co_await NextFrame();
  if (pauses_application_) Engine::Get().SetPaused(true);
  while (!skipped_ && Time::Real() - start < length) {
    ShowCountdown(Time::Real() - start);
    co_await NextFrame();
  }
  // A skip wins even over a broken ad.
  const Ending ending = skipped_ ? Ending::Skipped : broken ? Ending::Failed : Ending::Finished;
  if (pauses_application_) Engine::Get().SetPaused(false);

  co_await NextFrame();
  node().Hide();
  RunOnce(done_, ending);
}

void FullScreenAd::ShowCountdown(double elapsed) {
  // Rounded up: with 5 seconds and 3.2 gone it shows 2, and the bar is at 0.64.
  Child<Label>("Seconds").SetNumber(static_cast<int>(std::ceil(seconds_ - elapsed)));
  Child<Sprite>("Progress/Fill").fillAmount = static_cast<float>(elapsed / seconds_);
}

void FullScreenAd::Animate() {
  Node& rays = Child("Rays");
  // The card is used again, so each play starts from the same pose.
  rays.localRotation = 0;
  tween::RotateTo(rays, -360, kRaysTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever).SetUnscaled();
  for (const std::string_view name : {"Picture", "Mascot"}) {
    Node& bobbing = Child(name);
    bobbing.SetScale(1);
    tween::ScaleTo(bobbing, 1.07f, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetUnscaled();
  }
}

}  // namespace velmorra
