#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

/// One channel of sound; full scale is 1.
using Samples = std::vector<float>;

/// One or two channels of equal length.
using Audio = std::vector<Samples>;

inline std::size_t Frames(double seconds) { return std::size_t(std::llround(seconds * kSampleRate)); }
inline double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }
inline double ToDecibels(double amplitude) { return 20 * std::log10(amplitude); }

}  // namespace synth
