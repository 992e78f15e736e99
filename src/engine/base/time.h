#pragma once

#include <cstdint>

namespace velmorra {

/// Frame time. Real time is counted in frames too, so a run repeats exactly.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
  static constexpr float kFixedStep = 0.02f;
  /// Keeps a wait of 0.1f from missing the sixth frame by its rounding error.
  static constexpr double kTolerance = 1e-5;

  /// Game seconds per real second.
  static inline float scale = 1;

  /// Game seconds that this frame lasts.
  static float Delta() { return delta_; }
  /// Game seconds since start-up.
  static double Now() { return now_; }
  /// Seconds since start-up, whatever the scale.
  static double Real() { return static_cast<double>(frame_) * kFrameSeconds; }
  static int64_t Frame() { return frame_; }

 private:
  friend class Engine;
  static inline float delta_ = kFrameSeconds;
  static inline double now_ = 0;
  static inline int64_t frame_ = 0;
};

}  // namespace velmorra
