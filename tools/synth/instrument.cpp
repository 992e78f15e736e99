/*
 * Synthesises a stroke by adding up the layers of its instrument. For each layer the frequency is
 * worked out frame by frame first; that curve sets the layer's length and drives either a bank of
 * decaying sines or filtered noise. Gain, tremolo and fades go on last, and the layers are summed
 * from a common start. Nothing is kept between calls.
 */
#include "synth/instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kHighestFrequency = 14000;  // Keeps partials from aliasing, and everything soft.
constexpr double kSixtyDecibels = 6.908;     // In time constants.
constexpr double kRingOutFade = 0.005;
constexpr double kVibratoOnset = 0.2;

double Seconds(std::size_t frame) { return double(frame) / kSampleRate; }
double Wave(const Layer::Swing& swing, double time) { return std::sin(2 * kPi * swing.rate * time); }

double Ease(double progress) {
  const double t = std::clamp(progress, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Without a release the stroke's length does not count: an attack of 0.01 and a decay of 0.5 give
// 0.51 seconds however long the note is written.
double Duration(const Layer& layer, const Stroke& stroke) {
  return layer.release > 0 ? stroke.length + layer.release : layer.attack + layer.decay;
}

/// What a level is multiplied by each frame to fall 60 dB in `decay` seconds.
double Fall(double decay) { return decay > 0 ? std::exp(-kSixtyDecibels / (decay * kSampleRate)) : 1; }

/// The note's frequency at each frame, with its glide, bend and vibrato.
std::vector<double> Frequencies(const Layer& layer, const Stroke& stroke) {
  std::vector<double> frequencies(Frames(Duration(layer, stroke)));
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const double time = Seconds(i);
    // Summed in semitones and turned into hertz below: pitch 69 is 440 Hz, 81 is 880 Hz.
    const double pitch = std::lerp(stroke.pitch, stroke.endPitch, std::min(time / stroke.length, 1.0)) +
                         layer.bend.semitones * std::exp(-time / layer.bend.time) +
                         layer.vibrato.depth * Ease(time / kVibratoOnset) * Wave(layer.vibrato, time);
    frequencies[i] = 440 * std::exp2((pitch - 69) / 12);
  }
  return frequencies;
}

Samples Partials(const Layer& layer, const std::vector<double>& frequencies) {
  Samples out(frequencies.size());
  const double highest = *std::ranges::max_element(frequencies);
  for (const auto& [ratio, startLevel] : layer.partials) {
    // Judged by the highest point of the glide, so a partial is left out whole instead of stopping
    // midway: at 880 Hz ratio 16 would reach 14080 Hz and goes, 15 stays.
    if (highest * ratio > kHighestFrequency) continue;
    // With a damping of 0.5, ratio 3 decays in half the time; ratios below 1 decay like the
    // fundamental.
    const double fall = Fall(layer.decay / (1 + layer.damping * std::max(ratio - 1, 0.0)));
    double level = startLevel;
    double phase = 0;
    for (std::size_t i = 0; i < out.size() && level > 1e-5; ++i) {
      out[i] += float(level * std::sin(phase));
      // The phase is accumulated, not taken from the time, so that a changing frequency bends the
      // wave without a jump.
      phase += 2 * kPi * ratio * frequencies[i] / kSampleRate;
      level *= fall;
    }
  }
  return out;
}

/// A state-variable band-pass filter, which stays stable while its centre sweeps.
class BandPass {
 public:
  double Process(double in, double centre, double q) {
    const double g = std::tan(kPi * centre / kSampleRate);
    const double band = (band_ + g * (in - low_)) / (1 + g * (g + 1 / q));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    // The band's gain at the centre is q, so this brings it back to 1.
    return band / q;
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

Samples Noise(const Layer& layer, const std::vector<double>& frequencies, unsigned seed) {
  constexpr double kGrainDecay = 0.012;
  // The standard fixes this engine's numbers but not those of its distributions.
  std::mt19937 engine(seed);
  const auto random = [&engine] { return double(engine()) / std::mt19937::max(); };

  const auto& [ratio, q, grains] = layer.noise;
  const double fall = Fall(layer.decay);
  const double grainFall = grains > 0 ? Fall(kGrainDecay) : 1;
  double level = 1;
  double grain = 1;
  BandPass first, second;
  Samples out(frequencies.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    // With 20 grains a second, each frame has a chance of 20 in 44100 to start a crackle at 0.3 to
    // 1 of full level. With 0 the test never passes and the grain stays at 1.
    grain = random() < grains / kSampleRate ? std::lerp(0.3, 1.0, random()) : grain * grainFall;
    const double centre = std::min(frequencies[i] * ratio, kHighestFrequency);
    // A narrow band holds less of the noise; this brings every band to about the level of a sine.
    const double makeUp = std::sqrt(kSampleRate * q / centre) / 2;
    const double hiss = (2 * random() - 1) * grain * makeUp;
    out[i] = float(level * second.Process(first.Process(hiss, centre, q), centre, q));
    level *= fall;
  }
  return out;
}

void ApplyEnvelope(const Layer& layer, Samples& samples) {
  const double gain = FromDecibels(layer.gain);
  const double fade = layer.release > 0 ? layer.release : kRingOutFade;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = Seconds(i);
    // Dips from the full level and does not rise above it: a depth of 0.4 swings between 0.6 and
    // 1.
    const double tremolo = 1 - layer.tremolo.depth * (1 - Wave(layer.tremolo, time)) / 2;
    samples[i] *=
        float(gain * tremolo * Ease(time / layer.attack) * Ease(Seconds(samples.size() - i) / fade));
  }
}

}  // namespace

Samples Play(const Instrument& instrument, const Stroke& stroke) {
  Samples out;
  // Fixed by the pitch, so a stroke repeats exactly; each noise layer takes the next number and so
  // gets a hiss of its own.
  unsigned seed = unsigned(stroke.pitch) * 1000;
  for (const Layer& layer : instrument) {
    const auto frequencies = Frequencies(layer, stroke);
    Samples samples =
        layer.partials.empty() ? Noise(layer, frequencies, ++seed) : Partials(layer, frequencies);
    ApplyEnvelope(layer, samples);
    out.resize(std::max(out.size(), samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] += samples[i];
  }
  return out;
}

}  // namespace synth
