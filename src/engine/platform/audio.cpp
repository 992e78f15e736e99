#include "engine/platform/audio.h"

#include <cmath>

#include "engine/engine.h"

namespace velmorra {
namespace {

/// The most a voice's gain moves in one sample: from full to silent takes 10 ms.
constexpr float kGainStep = 1 / (0.01f * AudioMixer::kSampleRate);
/// The loudest sample that leaves the mixer.
constexpr float kCeiling = 0.97f;
/// How much of the way back to full gain the limiter goes in one sample.
constexpr float kLimiterRelease = 1 / (0.2f * AudioMixer::kSampleRate);
constexpr float kFullScale = 32'768;
constexpr float kLowestPitch = 0.05f;

float SpeedOf(const AudioSource& source) { return std::max(source.pitch, kLowestPitch); }

}  // namespace

void AudioSource::Play() {
  Stop();
  if (!clip || !IsLive()) return;
  clip->PrepareToPlay();
  playing_ = clip;
  played_ = 0;
  mixer_ = &Engine::Get().audio();
  mixer_->sources_.push_back(this);
}

void AudioSource::Stop() {
  if (!mixer_) return;
  if (voice_ != 0) mixer_->FadeOut(std::exchange(voice_, 0));
  std::erase(std::exchange(mixer_, nullptr)->sources_, this);
}

void AudioMixer::Sync() {
  for (AudioSource* source : sources_) {
    if (has_device_) UpdateVoice(*source);
    source->played_ += Time::kFrameSeconds * SpeedOf(*source);
    const double length = source->playing_->seconds;
    if (source->played_ + Time::kTolerance < length) continue;
    if (source->loop) {
      source->played_ -= length;
    } else {
      // The device lags a little behind the frames, so the voice is left to end by itself.
      source->voice_ = 0;
      source->mixer_ = nullptr;
    }
  }
  std::erase_if(sources_, [](const AudioSource* source) { return !source->IsPlaying(); });
}

void AudioMixer::UpdateVoice(AudioSource& source) {
  const AudioClip& clip = *source.playing_;
  if (source.voice_ == 0) {
    clip.PrepareToPlay();
    // Music starts once it has been read, a few frames late.
    if (!clip.IsReady()) return;
  }
  const float volume = std::clamp(source.volume, 0.f, 1.f);

  const std::lock_guard lock(mutex_);
  if (source.voice_ == 0 && clip.frames_ > 0) {
    source.voice_ = ++last_voice_;
    voices_.push_back(
        {.id = last_voice_, .samples = clip.samples_, .channels = clip.channels_, .gain = volume});
    // Music takes too much memory to outlive its voice.
    if (clip.IsMusic()) clip.samples_.reset();
  }
  const auto voice = std::ranges::find(voices_, source.voice_, &Voice::id);
  if (voice == voices_.end()) return;
  voice->loop = source.loop;
  voice->pitch = SpeedOf(source);
  voice->volume = volume;
}

void AudioMixer::FadeOut(uint64_t id) {
  const std::lock_guard lock(mutex_);
  const auto voice = std::ranges::find(voices_, id, &Voice::id);
  if (voice == voices_.end()) return;
  voice->volume = 0;
  voice->stopping = true;
}

void AudioMixer::Mix(std::span<float> out) {
  std::ranges::fill(out, 0.f);
  const std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) voice.AddTo(out);
  std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
  Limit(out);
}

void AudioMixer::Voice::AddTo(std::span<float> out) {
  const size_t frames = samples->size() / channels;
  for (size_t at = 0; at + 1 < out.size() && !finished; at += 2) {
    const auto frame = static_cast<size_t>(position);
    const size_t next = frame + 1 < frames ? frame + 1 : (loop ? 0 : frame);
    const auto between = static_cast<float>(position - static_cast<double>(frame));
    gain += std::clamp(volume - gain, -kGainStep, kGainStep);
    for (size_t side = 0; side < 2; ++side) {
      const size_t channel = side % channels;
      const float sample =
          Lerp<float>((*samples)[frame * channels + channel], (*samples)[next * channels + channel], between);
      out[at + side] += sample * gain / kFullScale;
    }

    position += pitch;
    if (position >= static_cast<double>(frames)) {
      position = std::fmod(position, frames);
      finished = !loop;
    }
    if (stopping && gain <= 0) finished = true;
  }
}

// Turns the whole mix down at once for a peak and lets it come back slowly, which keeps the shape of the
// waves.
void AudioMixer::Limit(std::span<float> out) {
  for (size_t at = 0; at + 1 < out.size(); at += 2) {
    limiter_gain_ += (1 - limiter_gain_) * kLimiterRelease;
    const float peak = std::max(std::abs(out[at]), std::abs(out[at + 1]));
    if (peak * limiter_gain_ > kCeiling) limiter_gain_ = kCeiling / peak;
    out[at] *= limiter_gain_;
    out[at + 1] *= limiter_gain_;
  }
}

}  // namespace velmorra
