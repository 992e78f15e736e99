#pragma once

#include <cstdint>
#include <string>

namespace velmorra {

/// "12,480".
std::string WithThousands(int64_t number);
/// "+500".
inline std::string WithPlus(int64_t number) { return '+' + std::to_string(number); }

}  // namespace velmorra
