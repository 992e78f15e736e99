#pragma once

#include "engine/data/fields.h"

namespace velmorra {

/// A smooth curve through keys, level outside them. In JSON: [[time, value], ...], or one constant.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;
  };

  Curve() = default;
  /// Keys in order of time, with the slopes given.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  /// Adds a key and smooths the slopes round it. A time that has a key already adds nothing.
  void AddKey(float time, float value);
  const std::vector<Key>& Keys() const { return keys_; }
  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  void Smooth(size_t index);
  std::vector<Key> keys_;
};

void Transfer(Fields& f, Curve& curve);

}  // namespace velmorra
