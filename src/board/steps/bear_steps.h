#pragma once

#include "board/steps/item_steps.h"

namespace velmorra {

/// Every jelly bear jumps one cell upstream, or escapes.
class BearJumpStep final : public AnimatedStep {
 public:
  void Step_Play() override;
  /// Turns every bear into an ordinary piece.
  static void ReplaceBear();

 private:
  void Finish() override;
  void Jump(Board& from, Board& to);
};

/// Puts a new bear on a start marker when one is due.
class BearSpawnStep final : public AnimatedStep {
 public:
  void Step_Init() override;
  void Step_Play() override;

 private:
  void Finish() override { SpecialItemStep_After(); }
  bool IsBearDue();
  static Board* PickCell();

  /// Moves since the last bear.
  int Bear_Interval = 0;
};

}  // namespace velmorra
