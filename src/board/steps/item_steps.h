#pragma once

#include "board/steps/base_step.h"
#include "engine/base/event.h"

namespace velmorra {

class Board;

/// Opens the chain of item steps, and notes a time bomb that has run out.
class TimeBombStep final : public BaseStep {
 public:
  void Step_Play() override;
};

/// Spreads ice cream into one cell when that is due.
class IceCreamStep final : public BaseStep {
 public:
  void Step_Init() override;
  void Step_Play() override;

 private:
  bool IsSpreadDue();
  void Spread();

  // Moves since the last spread, while there are blocks and while there are sources.
  int IceCream_Interval = 0;
  int IceCreamCreator_Interval = 0;
};

/// An item step that waits for the shows that it starts.
class AnimatedStep : public BaseStep {
 public:
  void Step_Init() override { AnimCnt = 0; }
  void Step_Process() override;

 protected:
  /// Counts a show until the action returned is run.
  Action BeginShow();
  virtual void Finish() = 0;

 private:
  int AnimCnt = 0;
};

class ConveyerBeltStep final : public AnimatedStep {
 public:
  void Step_Play() override;

 private:
  void Finish() override;
};

class ChameleonStep final : public AnimatedStep {
 public:
  void Step_Play() override;

 private:
  void Finish() override;
  void ChangeColor(Board& cell);
};

class MagicColorStep final : public AnimatedStep {
 public:
  void Step_Play() override;

 private:
  void Finish() override;
  void ChangeColor(Board& cell);
};

}  // namespace velmorra
