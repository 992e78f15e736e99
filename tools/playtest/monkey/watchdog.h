#pragma once

#include "playtest/driver.h"

namespace velmorra::playtest {

/// Runs until the stage on screen, if there is one, waits for the player or shows a popup. Throws `Failure`
/// when it does neither, or is unsound at rest.
void AwaitBoard(Driver& driver);

/// Looks for what must never be, whatever the player does.
class Watchdog {
 public:
  explicit Watchdog(Driver& driver) : driver_(driver) {}

  /// For after each action. Throws `Failure` for a negative balance, and for a screen on which no input has
  /// any effect: when it has not changed for long, this tries them all.
  void Check();

 private:
  void RequireWayOut();

  Driver& driver_;
  std::string situation_;
  int unchanged_ = 0;
};

}  // namespace velmorra::playtest
