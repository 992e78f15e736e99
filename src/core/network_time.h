#pragma once

#include "engine/base/date_time.h"

// Servers are written "host" or "host:port". Times are UTC.

namespace velmorra {

/// One SNTP request, which blocks for three seconds at most.
std::optional<DateTime> AskTimeServer(std::string_view server);

/// A second way to the time, which start-up does not use: up to five tries at the settings' daytime servers.
/// The smallest date when all fail.
DateTime GetNISTDate();
DateTime GetDummyDate();
/// Reverses the bytes of the low 32 bits.
uint32_t SwapEndianness(uint64_t number);

}  // namespace velmorra
