/*
 * Holds the tweens by shared pointer, moves the free ones on in each Advance, then drops those
 * that have ended or joined a sequence.
 */
#include "engine/motion/tween_runner.h"

#include "engine/base/time.h"
#include "engine/motion/tween_state.h"

namespace velmorra {

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  tween->bornInFrame = Time::Frame();
  tweens_.push_back(std::move(tween));
}

void TweenRunner::Advance(double gameSeconds) {
  // The count is taken first, so tweens that callbacks add wait for a later call.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.IsFree() || tween.bornInFrame == Time::Frame()) continue;
    tween.Advance(tween.unscaled ? Time::kFrameSeconds : gameSeconds);
  }
  DropEnded();
}

void TweenRunner::DropEnded() {
  std::erase_if(tweens_, [](const auto& tween) {
    // An active nested tween leaves the list unreleased, since its sequence still needs its
    // callbacks.
    if (!tween->IsActive()) tween->Release();
    return !tween->IsFree();
  });
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Of(const Node& target) const {
  std::vector<std::shared_ptr<TweenState>> found;
  if (target.life()->tweens == 0) return found;
  for (const auto& tween : tweens_) {
    if (tween->Targets(target) && tween->IsFree()) found.push_back(tween);
  }
  return found;
}

}  // namespace velmorra
