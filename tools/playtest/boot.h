#pragma once

#include "playtest/driver.h"

namespace velmorra::playtest {

/// Runs through the logos, agrees if asked, and returns when loading has ended. Throws `Failure`.
void Boot(Driver& driver);

}  // namespace velmorra::playtest
