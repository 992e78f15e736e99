#pragma once

#include "playtest/command.h"

namespace velmorra::playtest {

/// Defining one of these, in any file of the tool, adds members to what `state` prints. It is asked in every
/// scene.
class StatePart {
 public:
  using Body = void (*)(Driver& driver, Json& state);
  explicit StatePart(Body body);
};

Json ReadState(Driver& driver);

}  // namespace velmorra::playtest
