/*
 * Measures the level of a sound, as its highest sample or as its loudest stretch of a given width.
 * For the latter each channel is weighted with two low-pass filters, squared and averaged into one
 * power per frame, over which a window slides. Both results are in decibels, and silence gives
 * minus infinity.
 */
#include "synth/loudness.h"

#include <algorithm>
#include <numbers>

namespace synth {
namespace {

constexpr double kBassCorner = 100;
constexpr double kTrebleCorner = 1500;
constexpr double kTrebleLift = 0.6;

double Smoothing(double corner) { return 1 - std::exp(-2 * std::numbers::pi * corner / kSampleRate); }

/// The weighted power of each frame, averaged over the channels.
std::vector<double> Powers(const Audio& audio) {
  const double bassSmoothing = Smoothing(kBassCorner);
  const double bodySmoothing = Smoothing(kTrebleCorner);
  std::vector<double> powers(audio.front().size());
  for (const Samples& channel : audio) {
    double bass = 0;
    double body = 0;
    for (std::size_t i = 0; i < channel.size(); ++i) {
      bass += bassSmoothing * (channel[i] - bass);
      body += bodySmoothing * (channel[i] - body);
      // Subtracting the slow average takes out bass; what lies above the second corner is added
      // again to lift treble.
      const double heard = channel[i] - bass + kTrebleLift * (channel[i] - body);
      powers[i] += heard * heard / double(audio.size());
    }
  }
  return powers;
}

}  // namespace

double Peak(const Audio& audio) {
  float peak = 0;
  for (const Samples& channel : audio) {
    for (float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return ToDecibels(peak);
}

double Loudness(const Audio& audio, double window) {
  const auto powers = Powers(audio);
  const std::size_t width = Frames(window);
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    // A running sum: the frame that leaves the window is taken off. A sound shorter than the
    // window is still divided by the full width, as if silence followed.
    energy += powers[i] - (i >= width ? powers[i - width] : 0);
    loudest = std::max(loudest, energy);
  }
  return ToDecibels(std::sqrt(loudest / double(width)));
}

}  // namespace synth
