#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmorra {

std::string ToBase64(std::span<const uint8_t> bytes);
/// Passes over blanks and line breaks.
std::optional<std::vector<uint8_t>> FromBase64(std::string_view text);

}  // namespace velmorra
