#pragma once

#include <map>
#include <set>

#include "core/data/match_define.h"
#include "engine/base/random.h"
#include "playtest/error_trap.h"
#include "playtest/monkey/watchdog.h"
#include "playtest/screen.h"

namespace velmorra::playtest {

/// Works the game at random, at random moments. It prefers the buttons that it has pressed least, and plays
/// stages well enough to get on.
class Monkey {
 public:
  /// The driver has not launched the game yet. With `cleared` above 0, the player has come that far.
  Monkey(Driver& driver, uint64_t seed, int cleared);

  /// One action, a pause after it, and a look for faults. Throws `Failure` for one.
  void Act();

  const std::set<std::string>& PopupsSeen() const { return popups_seen_; }
  /// Hears of each action before it is done.
  std::function<void(const std::string&)> onAction;

 private:
  struct Habit {
    const char* name;
    void (Monkey::*act)();
    /// How often it is picked, against the others: on the board, and anywhere else.
    int onBoard, elsewhere;
  };
  static const Habit kHabits[];

  const Habit& PickHabit();
  void Dawdle();
  bool OneIn(int cases) { return random_.Range(0, cases) == 0; }
  Vec2 AnyPoint();
  Point AnyCell();
  void Tell(const std::string& what) const;

  void PressButton();
  void PressTwoButtons();
  void TapAnywhere() { driver_.Tap(AnyPoint()); }
  void DragAnywhere();
  void HoldAndLeave();
  void PressBack() { driver_.Back(); }
  void GoAway();
  void MoveClock();
  void Relaunch();
  void Idle();
  void MakeGoodMove();
  void PlayOn();
  void SwapAnyCells();
  void TapAnyCell();

  Driver& driver_;
  Random random_;
  ErrorTrap errors_;
  Watchdog watchdog_{driver_};
  std::map<std::string, int> presses_;
  std::set<std::string> popups_seen_;
};

}  // namespace velmorra::playtest
