#pragma once

#include "board/steps/base_step.h"

namespace velmorra {

/// Waits for the player, with hints and arrows when that takes a while.
class WaitStep final : public BaseStep {
 public:
  void Step_Init() override;
  void Step_Play() override;
  void Step_Process() override;

 private:
  /// The stage's first wait is still to come.
  bool focuscheck = true;
  float hinttime = 0;
  float GravityShowTime = 0;
};

/// Ends a turn: on to another cascade, a clear, a failure or the next move.
class MissionStep final : public BaseStep {
 public:
  void Step_Play() override;
};

class ShufflingStep final : public BaseStep {
 public:
  void Step_Play() override;
};

class ClearStep final : public BaseStep {
 public:
  void Step_Play() override;
};

class FailStep final : public BaseStep {
 public:
  void Step_Play() override;
};

/// Gravity from the bottom row, as a step of its own. No turn uses it: Matching runs gravity itself.
class DropStep final : public BaseStep {
 public:
  void Step_Process() override;
};

}  // namespace velmorra
