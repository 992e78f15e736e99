#pragma once

#include <future>
#include <mutex>
#include <span>

#include "engine/scene/component.h"

namespace velmorra {

class AudioSource;

/// A sound of the resources, "Sound/<name>.wav". Its length is known at once; its samples are read when
/// needed.
class AudioClip {
 public:
  /// Null when there is none.
  static const AudioClip* Find(std::string_view name);

  /// A longer clip is music.
  static constexpr double kLongestEffectSeconds = 10;

  /// Reads the samples now, if the host plays sound. Music, which takes too much memory to be kept for
  /// later, is left until it plays.
  void Preload() const;
  bool IsMusic() const { return seconds > kLongestEffectSeconds; }

  std::string name;
  double seconds = 0;

 private:
  friend class AudioMixer;
  friend class AudioSource;
  using Samples = std::vector<int16_t>;

  static std::optional<AudioClip> ReadHeader(std::string_view name);
  struct Read {
    Samples samples;
    bool whole = false;
  };

  static Read ReadSamples(const std::string& file, size_t offset, size_t count);
  void Keep(Read read) const;
  /// Has the samples read, music on a thread of its own so that no frame waits for it.
  void PrepareToPlay() const;
  /// Whether the samples are in hand, which for music may take some frames from `PrepareToPlay`.
  bool IsReady() const;

  std::string file_;
  size_t data_offset_ = 0;
  size_t frames_ = 0;
  size_t channels_ = 1;
  mutable std::shared_ptr<const Samples> samples_;
  mutable std::future<Read> reading_;
};

/// Mixes the sources that play. A host with a sound device calls `Mix` from its audio thread.
class AudioMixer {
 public:
  static constexpr int kSampleRate = 44'100;

  /// Tells the mixer that a device will call `Mix`. Without one no samples are read and no voices kept.
  void AttachDevice() { has_device_ = true; }
  bool HasDevice() const { return has_device_; }

  /// For the engine, when a frame ends: moves the sources on and passes their changes to the audio thread.
  void Sync();
  /// Fills interleaved stereo samples.
  void Mix(std::span<float> out);

 private:
  friend class AudioSource;

  /// One playing of a clip, as the audio thread sees it.
  struct Voice {
    void AddTo(std::span<float> out);

    uint64_t id = 0;
    std::shared_ptr<const AudioClip::Samples> samples;
    size_t channels = 1;
    bool loop = false;
    float pitch = 1;
    float volume = 1;
    /// Follows `volume` in small steps, since a jump would click.
    float gain = 1;
    /// In frames of the clip.
    double position = 0;
    bool stopping = false;
    bool finished = false;
  };

  void UpdateVoice(AudioSource& source);
  void FadeOut(uint64_t voice);
  void Limit(std::span<float> out);

  bool has_device_ = false;
  std::vector<AudioSource*> sources_;
  uint64_t last_voice_ = 0;

  /// Guards what follows.
  std::mutex mutex_;
  std::vector<Voice> voices_;
  float limiter_gain_ = 1;
};

/// Plays one clip at a time. Whether it plays follows from frame time, with or without a sound device.
/// Hiding its object stops it.
class AudioSource : public Component {
 public:
  ~AudioSource() override { Stop(); }

  /// Plays `clip` from its start.
  void Play();
  void Stop();
  bool IsPlaying() const { return mixer_ != nullptr; }

  const AudioClip* clip = nullptr;
  // Changes reach a playing sound when the frame ends.
  bool loop = false;
  float volume = 1;
  float pitch = 1;

 private:
  friend class AudioMixer;

  void OnHidden() override { Stop(); }

  /// Set while it plays.
  AudioMixer* mixer_ = nullptr;
  const AudioClip* playing_ = nullptr;
  double played_ = 0;
  /// 0 until the sound has reached the audio thread.
  uint64_t voice_ = 0;
};

}  // namespace velmorra
