#pragma once

#include <string>
#include <string_view>

namespace velmorra {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace velmorra
