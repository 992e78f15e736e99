/*
 * Turns a 64-bit state into random numbers and keeps two process-wide streams that are seeded
 * together.
 */
#include "engine/base/random.h"

namespace velmorra {

// SplitMix64.
uint64_t Random::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

Random& PlayRandom() {
  static Random stream;
  return stream;
}

Random& DecorRandom() {
  static Random stream;
  return stream;
}

void SeedRandom(uint64_t seed) {
  PlayRandom() = Random(seed);
  DecorRandom() = Random(~seed);
}

}  // namespace velmorra
