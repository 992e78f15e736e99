#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace velmorra {

/// Without the blanks around it.
std::string_view Trimmed(std::string_view text);
/// Every part between separators, the empty ones too. The parts point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// "True" or "False", in either case.
std::optional<bool> ParseBool(std::string_view text);

/// The whole text as a finite number within the range of `T`, in any locale. A sign and blanks are allowed.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace velmorra
