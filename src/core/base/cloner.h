#pragma once

#include <concepts>
#include <stdexcept>

namespace velmorra {

class Cloner {
 public:
  /// Records own all that they hold, so their plain copy is a deep one.
  template <std::copy_constructible T>
  static T DeepCopy(const T* obj) {
    if (!obj) throw std::invalid_argument("Object cannot be null");
    return *obj;
  }
};

}  // namespace velmorra
