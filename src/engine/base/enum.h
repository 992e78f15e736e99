#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// Declares an enumeration that knows its members' names. Values are decimal literals or implied:
///
///     VELMORRA_ENUM(ItemType, None = -1, Normal, Line_X, Donut = 20);
#define VELMORRA_ENUM(Name, ...) VELMORRA_ENUM_AS(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define VELMORRA_MEMBER_ENUM(Name, ...) VELMORRA_ENUM_AS(friend, Name, __VA_ARGS__)

#define VELMORRA_ENUM_AS(linkage, Name, ...)                                         \
  enum class Name : int;                                                             \
  [[maybe_unused]] linkage std::span<const ::velmorra::EnumMember> MembersOf(Name) { \
    static const auto members = ::velmorra::ParseEnumMembers(#__VA_ARGS__);          \
    return members;                                                                  \
  }                                                                                  \
  enum class Name : int { __VA_ARGS__ }

namespace velmorra {

struct EnumMember {
  std::string_view name;
  int value;
};

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration);

template <class E>
concept NamedEnum = requires(E value) {
  MembersOf(value);
};

/// Empty for a value that is no member.
template <NamedEnum E>
std::string_view NameOf(E value) {
  for (const EnumMember& member : MembersOf(value)) {
    if (member.value == static_cast<int>(value)) return member.name;
  }
  return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (const EnumMember& member : MembersOf(E{})) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

/// In declaration order.
template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (const EnumMember& member : MembersOf(E{})) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace velmorra
