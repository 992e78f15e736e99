#pragma once

#include "engine/scene/component.h"

// Aids for experiments. The game itself uses none of them.

namespace velmorra {

/// Counters to raise in code that is being measured.
struct TestScript {
  static void Init() { LoopCnt = SetColorCnt = 0; }
  static void ShowTestLog();

  static inline int& TestCnt = PerScene(10'000);
  static inline int& LoopCnt = PerScene(0);
  static inline int& WorkCnt = PerScene(0);
  static inline int& SetColorCnt = PerScene(0);
  /// In seconds.
  static inline float& StartTime = PerScene(0.f);
  static inline float& EndTime = PerScene(0.f);
};

/// A component with a routine that only waits a second.
class TestDataScript final : public Component {
 public:
  Routine ccc();
};

/// The values that an inspector should offer for a field.
struct MinMaxRangeAttribute {
  float minLimit;
  float maxLimit;
};

}  // namespace velmorra
