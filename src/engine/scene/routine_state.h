#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/routine.h"

namespace velmorra {

/// A started routine: its chain of awaited routines and what the innermost waits for.
struct RoutineState {
  explicit RoutineState(Routine routine);

  bool IsRunning() const { return !stopped_; }
  /// Whether a wait on the clock is over.
  bool IsDue() const;
  bool WaitsFor(Wait::Kind kind) const { return !stopped_ && kind_ == kind; }

  /// Runs to the next wait or to the end.
  void Resume();
  /// A routine that stops itself runs on to its next wait.
  void Stop();

  void Enter(Routine::Frame frame);
  void Suspend(Wait wait);

 private:
  std::optional<Routine> outermost_;
  std::vector<Routine::Frame> chain_;
  Wait::Kind kind_ = Wait::Kind::GameTime;
  double due_ = 0;
  int64_t suspended_in_frame_ = 0;
  bool waiting_ = false;
  bool executing_ = false;
  bool stopped_ = false;
};

}  // namespace velmorra
