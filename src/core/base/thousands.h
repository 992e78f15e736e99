#pragma once

#include <cstdint>
#include <string>

namespace velmorra {

/// "12,480".
std::string WithThousands(int64_t number);

}  // namespace velmorra
