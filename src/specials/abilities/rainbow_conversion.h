#pragma once

#include <vector>

namespace velmorra {

/// How many targets each spark of a rainbow's conversion visits. The last takes the remainder.
std::vector<int> ConversionGroupSizes(int targets);

}  // namespace velmorra
