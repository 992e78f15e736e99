#pragma once

#include <algorithm>

#include "engine/base/enum.h"
#include "engine/base/random.h"

namespace velmorra {

/// Steps round an enumeration's values, in rising order.
class Extensions {
 public:
  /// After the last, and after a value that is no member, comes the first.
  template <NamedEnum T>
  static T Next(T src) {
    const std::vector<T> values = Sorted<T>();
    const auto at = std::find(values.begin(), values.end() - 1, src);
    return at == values.end() - 1 ? values.front() : at[1];
  }

  /// Before the first, and before a value that is no member, comes the last.
  template <NamedEnum T>
  static T Before(T src) {
    const std::vector<T> values = Sorted<T>();
    const auto at = std::find(values.begin() + 1, values.end(), src);
    return at[-1];
  }

 private:
  template <NamedEnum T>
  static std::vector<T> Sorted() {
    std::vector<T> values = ValuesOf<T>();
    std::sort(values.begin(), values.end());
    return values;
  }
};

class ListExtension {
 public:
  /// The list must not be empty.
  template <class List>
  static auto& GetRandom(List& list) {
    return PlayRandom().Pick(list);
  }
};

}  // namespace velmorra
