/*
 * Turns a time since the start into a play number and a moment within that play, which the
 * subclass shows. PlayTo goes forward and runs callbacks; RewindTo goes back without them. A
 * sequence passes both on to its parts, less each part's offset. Callbacks may kill the tween, so
 * PlayTo checks again that it is active after steps that can run one.
 */
#include "engine/motion/tween_state.h"

#include "engine/base/time.h"

namespace velmorra {

void TweenState::PlayTo(double time) {
  time -= delay;
  if (!IsActive() || finished_ || time < -Time::kTolerance) return;
  // Comes before the duration is read, since a speed-based tween only gets its length in seconds
  // there.
  if (!std::exchange(prepared_, true)) Prepare();
  if (!std::exchange(started_, true)) Run(onStart);

  const bool endless = loops == Tween::kForever;
  const bool done = !endless && time >= duration * loops - Time::kTolerance;
  // With a duration of 2 and 3 loops, time 5 gives play 2 at moment 1; time 6 is done and gives
  // play 2 at moment 2, not a fourth play.
  const int play = done ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
  while (IsActive() && play_ < play) NextPlay();
  if (IsActive()) ShowPlay(done ? duration : time - play * duration);
  if (IsActive()) Run(onUpdate);
  if (!done || !IsActive() || std::exchange(finished_, true)) return;
  // A nested part stays active when finished, so that its sequence can rewind it and play it
  // again.
  if (!nested_) Kill();
  Run(onComplete);
}

void TweenState::NextPlay() {
  ShowPlay(duration);
  if (!IsActive()) return;
  ++play_;
  if (loopType == LoopType::Incremental) Carry();
  if (loopType != LoopType::Yoyo) Restart();
}

void TweenState::ShowPlay(double time) {
  time = std::clamp(time, 0.0, duration);
  Show(loopType == LoopType::Yoyo && play_ % 2 == 1 ? duration - time : time);
}

void TweenState::RewindTo(double time) {
  if (!IsActive() || !started_ || time >= TotalSeconds()) return;
  finished_ = false;
  time -= delay;
  play_ = time > 0 && duration > 0 ? static_cast<int>(time / duration) : 0;
  ShowPlay(time - play_ * duration);
  if (time < 0) Restart();
}

void TweenState::Complete() {
  if (!IsFree() || loops == Tween::kForever) return;
  if (!std::exchange(prepared_, true)) Prepare();
  PlayTo(TotalSeconds());
}

void TweenState::Kill() {
  // The exchange makes the target's count drop once, however often this is called.
  if (std::exchange(active_, false) && !nested_) --life_->tweens;
}

void TweenState::Nest() {
  if (!std::exchange(nested_, true) && active_) --life_->tweens;
  // A sequence needs the length of each of its parts.
  if (loops == Tween::kForever) loops = 1;
  if (speedBased && !std::exchange(prepared_, true)) Prepare();
}

void TweenState::Release() { onStart = onUpdate = onComplete = nullptr; }

void PropertyTween::Prepare() {
  from_ = get_();
  if (relative) to_ += from_;
  // Until here the duration holds a speed: a distance of 10 at speed 5 becomes 2 seconds.
  if (speedBased) duration = duration > 0 ? glm::distance(from_, to_) / duration : 0;
}

void PropertyTween::Show(double time) {
  // The first test also keeps a zero duration from dividing by zero.
  set_(time >= duration ? to_ : Lerp(from_, to_, Eased(ease, static_cast<float>(time / duration))));
}

void PropertyTween::Carry() {
  const Vec4 change = to_ - from_;
  from_ = to_;
  to_ += change;
}

void SequenceState::Insert(double at, const std::shared_ptr<TweenState>& tween) {
  if (!tween) return;
  tween->Nest();
  Add({at, tween, nullptr}, tween->TotalSeconds());
}

void SequenceState::Insert(double at, Action callback) { Add({at, nullptr, std::move(callback)}, 0); }

void SequenceState::Add(Entry entry, double seconds) {
  duration = std::max(duration, entry.at + seconds);
  // The tolerance puts an entry after those at nearly the same time, so equal times keep their
  // order of insertion.
  const auto place = std::ranges::upper_bound(entries_, entry.at + Time::kTolerance, {}, &Entry::at);
  entries_.insert(place, std::move(entry));
}

void SequenceState::Show(double time) {
  if (time < shown_) return Rewind(time);
  shown_ = time;
  for (size_t i = 0; i < entries_.size() && IsActive(); ++i) {
    Entry& entry = entries_[i];
    if (entry.at > time + Time::kTolerance) break;
    if (entry.tween) {
      entry.tween->PlayTo(time - entry.at);
    } else if (!std::exchange(entry.passed, true)) {
      Run(entry.callback);
    }
  }
}

void SequenceState::Rewind(double time) {
  shown_ = time;
  // Backwards, so that where parts change the same value, the earlier part writes last and its
  // value stands.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->tween) entry->tween->RewindTo(time - entry->at);
    if (entry->at > time) entry->passed = false;
  }
}

void SequenceState::Carry() {
  for (const Entry& entry : entries_) {
    if (entry.tween) entry.tween->Carry();
  }
}

void SequenceState::Kill() {
  TweenState::Kill();
  for (const Entry& entry : entries_) {
    if (entry.tween) entry.tween->Kill();
  }
}

void SequenceState::Release() {
  TweenState::Release();
  for (const Entry& entry : std::exchange(entries_, {})) {
    if (entry.tween) entry.tween->Release();
  }
}

}  // namespace velmorra
