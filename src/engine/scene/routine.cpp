/*
 * Runs coroutines that pause across frames. chain_ is a stack with the innermost routine last:
 * awaiting a routine pushes its frame through Enter, and awaiting a Wait records through Suspend
 * when to go on. Resume drives the last frame until one pauses or the chain is empty.
 */
#include "engine/base/time.h"
#include "engine/scene/routine_state.h"

namespace velmorra {

void Routine::Pause::await_suspend(Frame frame) const { frame.promise().state->Suspend(wait); }

void Routine::await_suspend(Frame caller) { caller.promise().state->Enter(frame_); }

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto state = state_.lock()) state->Stop();
}

RoutineState::RoutineState(Routine routine) : outermost_(std::move(routine)) {
  if (outermost_->frame_) Enter(outermost_->frame_);
}

void RoutineState::Enter(Routine::Frame frame) {
  frame.promise().state = this;
  chain_.push_back(frame);
}

void RoutineState::Suspend(Wait wait) {
  waiting_ = true;
  kind_ = wait.kind;
  due_ = (kind_ == Wait::Kind::RealTime ? Time::Real() : Time::Now()) + wait.seconds - Time::kTolerance;
  suspended_in_frame_ = Time::Frame();
}

bool RoutineState::IsDue() const {
  // Seconds(0) is due the moment it is made; this check holds it until the next frame.
  if (suspended_in_frame_ == Time::Frame()) return false;
  return (WaitsFor(Wait::Kind::GameTime) && Time::Now() >= due_) ||
         (WaitsFor(Wait::Kind::RealTime) && Time::Real() >= due_);
}

void RoutineState::Resume() {
  executing_ = true;
  waiting_ = false;
  try {
    while (!waiting_ && !chain_.empty()) {
      chain_.back().resume();
      // A finished routine gives way to its caller, which goes on in this same loop.
      if (chain_.back().done()) chain_.pop_back();
    }
  } catch (...) {
    executing_ = false;
    Stop();
    throw;
  }
  executing_ = false;
  if (stopped_ || chain_.empty()) Stop();
}

void RoutineState::Stop() {
  stopped_ = true;
  // A coroutine must not be destroyed while it runs, so Resume calls Stop again afterwards.
  if (executing_) return;
  // Moved out first: what the routine's locals do as they go may lead back here.
  const std::optional<Routine> ended = std::exchange(outermost_, std::nullopt);
}

}  // namespace velmorra
