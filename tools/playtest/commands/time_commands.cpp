/*
 * Defines the commands for time and for the life of the game, each a thin call to the driver.
 */
#include "playtest/command.h"

namespace velmorra::playtest {
namespace {

const Command kWait("wait", [](Call& call) {
  const double seconds = call.Number();
  if (seconds < 0) throw Failure("a wait cannot be negative");
  call.driver.Wait(seconds);
});

// This runs no frame, and a negative number turns the clock back.
const Command kClock("clock", [](Call& call) { call.driver.MoveClock(call.Number()); });
const Command kPause("pause", [](Call& call) { call.driver.Pause(); });
const Command kResume("resume", [](Call& call) { call.driver.Resume(); });
const Command kRestart("restart", [](Call& call) { call.driver.Restart(); });

}  // namespace
}  // namespace velmorra::playtest
