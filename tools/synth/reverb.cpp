#include "synth/reverb.h"

#include <array>

namespace synth {
namespace {

// Lengths in frames; primes, so that echoes seldom fall together.
constexpr std::array kDiffuserLengths = {113, 241, 379, 557};
constexpr std::array kLineLengths = {1009, 1237, 1423, 1627, 1871, 2099, 2347, 2663};
constexpr float kDiffusion = 0.6f;
constexpr float kBrightness = 0.55f;
constexpr float kOutputGain = 0.35f;

class Delay {
 public:
  explicit Delay(int length) : samples_(length) {}
  float Oldest() const { return samples_[at_]; }
  void Push(float sample) {
    samples_[at_] = sample;
    if (++at_ == samples_.size()) at_ = 0;
  }

 private:
  Samples samples_;
  std::size_t at_ = 0;
};

/// One path round the room, which dulls and weakens what travels it.
struct Line {
  Delay delay;
  float feedback = 0;
  float dulled = 0;
};

/// Smears a sharp attack through all-pass filters, so that it does not echo as separate clicks.
float Diffuse(float sample, std::vector<Delay>& diffusers) {
  for (Delay& delay : diffusers) {
    const float inner = sample + kDiffusion * delay.Oldest();
    sample = delay.Oldest() - kDiffusion * inner;
    delay.Push(inner);
  }
  return sample;
}

}  // namespace

void AddReverb(const Samples& send, double decay, Audio& out) {
  constexpr float kAboveDenormals = 1e-18f;
  std::vector<Delay> diffusers(kDiffuserLengths.begin(), kDiffuserLengths.end());
  std::vector<Line> lines;
  for (int length : kLineLengths) {
    lines.push_back({Delay(length), float(FromDecibels(-60 * length / (decay * kSampleRate)))});
  }

  for (std::size_t frame = 0; frame < send.size(); ++frame) {
    const float in = Diffuse(send[frame] + kAboveDenormals, diffusers);
    float sum = 0;
    for (Line& line : lines) {
      line.dulled += kBrightness * (line.delay.Oldest() * line.feedback - line.dulled);
      sum += line.dulled;
    }
    // A Householder reflection feeds every line into every other and loses nothing.
    const float reflected = 2 * sum / float(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      lines[i].delay.Push(lines[i].dulled - reflected + (i & 2 ? in : -in));
      out[i % out.size()][frame] += kOutputGain * lines[i].dulled;
    }
  }
}

}  // namespace synth
