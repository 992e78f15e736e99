#pragma once

#include <functional>

#include "engine/data/fields.h"

namespace velmorra {

using Describer = std::function<void(Fields&)>;

/// What to do about a member that no field takes. Our own content rejects it, to catch slips of the pen;
/// saved data ignores it.
enum class UnknownMembers { Ignore, Reject };

/// Compact, with members in the order they are listed.
std::string WriteJson(const Describer& describe);
/// Throws `ContentError`, naming `source` and the field.
void ReadJson(std::string_view text, std::string_view source, UnknownMembers unknown,
              const Describer& describe);

/// The same in CBOR.
std::vector<uint8_t> WriteBytes(const Describer& describe);
void ReadBytes(std::span<const uint8_t> bytes, std::string_view source, const Describer& describe);

template <class T>
std::string ToJson(const T& value) {
  // Writing leaves the value as it is; `Describe` only lacks the const because it also reads.
  return WriteJson([&](Fields& f) { Transfer(f, const_cast<T&>(value)); });
}

template <class T>
T FromJson(std::string_view text, std::string_view source, UnknownMembers unknown = UnknownMembers::Ignore) {
  T value{};
  ReadJson(text, source, unknown, [&](Fields& f) { Transfer(f, value); });
  return value;
}

template <class T>
std::vector<uint8_t> ToBytes(const T& value) {
  return WriteBytes([&](Fields& f) { Transfer(f, const_cast<T&>(value)); });
}

template <class T>
T FromBytes(std::span<const uint8_t> bytes, std::string_view source) {
  T value{};
  ReadBytes(bytes, source, [&](Fields& f) { Transfer(f, value); });
  return value;
}

}  // namespace velmorra
