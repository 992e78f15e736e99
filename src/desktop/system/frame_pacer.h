#pragma once

#include <algorithm>
#include <chrono>

#include "engine/base/time.h"

namespace velmorra {

/// Keeps the game at its fixed frame rate, however fast or slowly the display takes pictures.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// How many frames to run before the next picture; at least one.
  int TakeFramesDue(Clock::time_point now) {
    // After a load or a pause the game goes on from where it was and does not race to catch up.
    if (now > next_frame_ + kLongestLag) next_frame_ = now;
    const int due = 1 + static_cast<int>(std::max(now - next_frame_, Clock::duration::zero()) / kFrame);
    next_frame_ += due * kFrame;
    return due;
  }

  /// When to ask again.
  Clock::time_point NextFrame() const { return next_frame_; }

 private:
  static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / Time::kFramesPerSecond;
  static constexpr std::chrono::milliseconds kLongestLag{250};

  Clock::time_point next_frame_ = Clock::time_point::min();
};

}  // namespace velmorra
