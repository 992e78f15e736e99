#pragma once

#include "core/base/thousands.h"

namespace velmorra {

/// "+500".
inline std::string WithPlus(int64_t number) { return '+' + std::to_string(number); }

}  // namespace velmorra
