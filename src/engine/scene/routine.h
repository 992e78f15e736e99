#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace velmorra {

struct RoutineState;

/// What a routine can wait for; made by the functions below.
struct Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame, FixedStep };
  Kind kind;
  double seconds = 0;
};

/// Game time. A wait of 0 s ends next frame.
inline Wait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }

/// Work that spans frames. It does nothing until `Component::StartRoutine` starts it or another routine
/// awaits it.
///
/// GCC 12 destroys twice what a by-value capture or an aggregate temporary owns when it is written inside a
/// `co_await` expression: name it in an earlier statement. Routines are member or free functions that take
/// their arguments by value, never lambdas.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Pause {
    Wait wait;
    bool await_ready() const { return false; }
    void await_suspend(Frame frame) const;
    void await_resume() const {}
  };

  struct promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Awaiting a routine runs it as a part of the awaiting one.
  bool await_ready() const { return !frame_; }
  void await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend struct RoutineState;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

inline Routine::Pause operator co_await(Wait wait) { return {wait}; }

/// Goes on at once if the condition holds, and else in the first frame in which it does.
template <class Condition>
Routine Until(Condition holds) {
  while (!holds()) co_await NextFrame();
}

template <class Condition>
Routine While(Condition holds) {
  while (holds()) co_await NextFrame();
}

/// A routine that was started. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

}  // namespace velmorra
