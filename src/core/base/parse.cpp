/*
 * Cuts and reads short texts without copying them. `Trimmed` and `Split` return views into the
 * caller's characters, which must outlive the results, and `ParseBool` trims before it compares.
 */
#include "core/base/parse.h"

#include <algorithm>
#include <cctype>

namespace velmorra {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  // For blanks alone `first` is `npos`, and `substr` would throw.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    parts.push_back(text.substr(0, end));
  }
  // The rest after the last separator: "a,,b" gives "a", "" and "b", and an empty text gives one
  // empty part.
  parts.push_back(text);
  return parts;
}

std::optional<bool> ParseBool(std::string_view text) {
  const auto spells = [word = Trimmed(text)](std::string_view lowerCase) {
    return std::ranges::equal(word, lowerCase, {}, [](unsigned char c) { return std::tolower(c); });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

}  // namespace velmorra
