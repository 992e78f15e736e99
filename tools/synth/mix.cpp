#include "synth/mix.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "synth/loudness.h"
#include "synth/reverb.h"

namespace synth {
namespace {

constexpr double kInaudible = -48;  // Decibels below an effect's own peak.
constexpr double kClosingFade = 0.03;

void Add(const Samples& sound, std::size_t start, double gain, Samples& out) {
  out.resize(std::max(out.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) out[start + i] += float(gain) * sound[i];
}

double PanGain(double pan, int channel, int channels) {
  if (channels == 1) return 1;
  const double angle = (pan + 1) * std::numbers::pi / 4;
  return channel == 0 ? std::cos(angle) : std::sin(angle);
}

Audio Perform(const Clip& clip) {
  // Music repeats its notes, so each is synthesised once.
  std::map<std::pair<const Instrument*, Stroke>, Samples> played;
  Audio audio(clip.channels);
  Samples send;
  for (const Event& event : clip.events) {
    Samples& sound = played[{event.instrument.get(), event.stroke}];
    if (sound.empty()) sound = Play(*event.instrument, event.stroke);
    const std::size_t start = Frames(event.time);
    const double gain = FromDecibels(event.gain);
    for (int channel = 0; channel < clip.channels; ++channel) {
      Add(sound, start, gain * PanGain(event.pan, channel, clip.channels), audio[channel]);
    }
    Add(sound, start, gain * event.reverb, send);
  }
  send.resize(send.size() + Frames(clip.room));
  for (Samples& channel : audio) channel.resize(send.size());
  AddReverb(send, clip.room, audio);
  return audio;
}

/// Lays what rings past the end over the start, just as it would sound on the next time round.
void WrapTail(std::size_t length, Audio& audio) {
  for (Samples& channel : audio) {
    for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

/// A playing clip holds one of the game's few sources, so it ends as soon as it cannot be heard.
void TrimTail(Audio& audio) {
  const double threshold = FromDecibels(Peak(audio) + kInaudible);
  std::size_t audible = 0;
  for (const Samples& channel : audio) {
    for (std::size_t i = audible; i < channel.size(); ++i) {
      if (std::abs(channel[i]) > threshold) audible = i;
    }
  }
  const std::size_t fade = Frames(kClosingFade);
  for (Samples& channel : audio) {
    channel.resize(audible + fade);
    for (std::size_t i = 0; i < fade; ++i) channel[channel.size() - 1 - i] *= float(i) / float(fade);
  }
}

void SetLevel(double loudness, double window, Audio& audio) {
  const auto gain =
      float(FromDecibels(std::min(loudness - Loudness(audio, window), kPeakCeiling - Peak(audio))));
  for (Samples& channel : audio) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace

Audio Mix(const Clip& clip) {
  Audio audio = Perform(clip);
  if (clip.loop > 0) {
    WrapTail(Frames(clip.loop), audio);
    SetLevel(clip.loudness, clip.loop, audio);
  } else {
    TrimTail(audio);
    SetLevel(clip.loudness, kEffectWindow, audio);
  }
  return audio;
}

}  // namespace synth
