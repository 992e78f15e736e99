#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace velmorra {

/// A seeded random stream that is the same on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 1) : state_(seed) {}

  /// From `min` to below `max`; `min` when that range is empty.
  int Range(int min, int max);
  /// From `min` to `max`.
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// From 0 to below 1.
  float Value();

  /// The list must not be empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
  }

 private:
  uint64_t Next();
  uint64_t state_;
};

/// The stream that decides play.
Random& PlayRandom();
/// The stream for whatever only changes the look.
Random& DecorRandom();
void SeedRandom(uint64_t seed);

}  // namespace velmorra
