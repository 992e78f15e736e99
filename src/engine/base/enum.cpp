/*
 * Turns the text of an enumeration's member list into names and values, following the compiler's
 * own counting.
 */
#include "engine/base/enum.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace velmorra {
namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int ParseValue(std::string_view text) {
  int value = 0;
  // All of the text has to be consumed: "0x10" stops at the x and throws, as would the name of
  // another member.
  if (std::from_chars(text.begin(), text.end(), value).ptr != text.end()) {
    throw std::logic_error("an enumeration's value must be a decimal literal: " + std::string(text));
  }
  return value;
}

}  // namespace

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration) {
  std::vector<EnumMember> members;
  int value = 0;
  while (!Trimmed(declaration).empty()) {
    const std::string_view member = declaration.substr(0, declaration.find(','));
    // Takes the comma along too; the last member has none, hence the limit.
    declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
    const size_t equals = member.find('=');
    if (equals != member.npos) value = ParseValue(Trimmed(member.substr(equals + 1)));
    // Names are views into `declaration`, which must outlive them; the macro passes a string
    // literal. "None = -1, Normal, Donut = 20" gives -1, 0 and 20.
    members.push_back({Trimmed(member.substr(0, equals)), value++});
  }
  return members;
}

}  // namespace velmorra
