#include "desktop/stand_ins/courier.h"

#include "core/settings.h"

namespace velmorra {
namespace {

Routine Deliver(double seconds, Action answer) {
  co_await RealSeconds(seconds);
  answer();
}

}  // namespace

StandInMode ModeOf(StandIn service) {
  const auto& modes = Settings::Current().services.standIns;
  const auto mode = modes.find(service);
  return mode == modes.end() ? StandInMode::Works : mode->second;
}

void Courier::Send(Action answer) {
  const double seconds = Mode() == StandInMode::Late ? kLateSeconds : kPromptSeconds;
  runner_.StartRoutine(Deliver(seconds, Guard(std::move(answer))));
}

}  // namespace velmorra
