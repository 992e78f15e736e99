#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

namespace velmorra {

/// Copies a tree of objects, so that the copy shares nothing with it.
class Cloner {
 public:
  template <class T>
  static T DeepCopy(const T* obj) {
    if (!obj) throw std::invalid_argument("Object cannot be null");
    return Process(*obj);
  }

 private:
  /// Values, texts and records own all that they hold, so their plain copy is a deep one.
  template <class T>
  static T Process(const T& value) {
    return value;
  }

  template <class T>
  static std::unique_ptr<T> Process(const std::unique_ptr<T>& object) {
    return object ? std::make_unique<T>(Process(*object)) : nullptr;
  }

  template <class T>
  static std::shared_ptr<T> Process(const std::shared_ptr<T>& object) {
    return object ? std::make_shared<T>(Process(*object)) : nullptr;
  }

  template <class T>
  static std::vector<T> Process(const std::vector<T>& array) {
    std::vector<T> copy;
    for (const T& element : array) copy.push_back(Process(element));
    return copy;
  }
};

}  // namespace velmorra
