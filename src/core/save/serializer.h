#pragma once

#include "core/save/base64.h"
#include "engine/data/json.h"

namespace velmorra {

/// Turns records into bytes, or into a text for the store, and back. Damaged input throws `ContentError`.
class Serializer {
 public:
  template <class T>
  static std::vector<uint8_t> ObjectToByteArraySerialize(const T& obj) {
    return ToBytes(obj);
  }

  template <class T>
  static std::string ObjectToStringSerialize(const T& obj) {
    return ToBase64(ToBytes(obj));
  }

  template <class T>
  static T Deserialize(std::span<const uint8_t> data) {
    return FromBytes<T>(data, "stored object");
  }

  /// An empty text gives a new `T`.
  template <class T>
  static T Deserialize(std::string_view text) {
    if (text.empty()) return T{};
    const std::optional<std::vector<uint8_t>> data = FromBase64(text);
    if (!data) throw ContentError("stored object: not Base64");
    return Deserialize<T>(*data);
  }
};

}  // namespace velmorra
