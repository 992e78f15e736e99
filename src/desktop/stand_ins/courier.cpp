/*
 * Waits 0.05 seconds of real time, or 8 in the late mode, and then runs the guarded answer.
 */
#include "desktop/stand_ins/courier.h"

namespace velmorra {
namespace {

Routine Deliver(double seconds, Action answer) {
  co_await RealSeconds(seconds);
  answer();
}

}  // namespace

void Courier::Send(Action answer) {
  const double seconds = Mode() == StandInMode::Late ? kLateSeconds : kPromptSeconds;
  runner_.StartRoutine(Deliver(seconds, Guard(std::move(answer))));
}

}  // namespace velmorra
