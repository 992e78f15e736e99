#pragma once

#include "engine/base/per_scene.h"

namespace velmorra {

class MatchManager;
class MissionManager;

/// One step of a turn.
class BaseStep {
 public:
  BaseStep();
  virtual ~BaseStep() = default;

  /// At every stage start.
  virtual void Step_Init() {}
  /// On becoming current. It may enter the next step at once.
  virtual void Step_Play() {}
  /// Every frame while it is current.
  virtual void Step_Process() {}

  /// A move was used, and its item steps are still to run.
  static inline bool& isItemStep = PerScene(false);

 protected:
  /// Without a move to answer, skips the item steps and returns true.
  bool SpecialItmeStep_Before();
  void SpecialItemStep_After();
  /// Collects the food that stands on exits.
  void CheckFood();
  /// Lets rings draw in pieces of their colour.
  void CheckRing();

  MatchManager* MatchMgr;
  MissionManager* MissionMgr;
};

}  // namespace velmorra
