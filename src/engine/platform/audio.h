#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A sound of the resources, "Sound/<name>.wav". Its length is known at once; its samples are read when
/// needed.
class AudioClip {
 public:
  /// Null when there is none.
  static const AudioClip* Find(std::string_view name);

  /// Reads the samples now, if the host plays sound.
  void Preload() const;

  std::string name;
  double seconds = 0;
};

/// Mixes the sources that play. A host with a sound device calls `Mix` from its audio thread.
class AudioMixer {
 public:
  static constexpr int kSampleRate = 44'100;

  /// Fills interleaved stereo samples.
  void Mix(std::span<float> out);
};

/// Plays one clip at a time. Whether it plays follows from frame time, with or without a sound device.
/// Hiding its object stops it.
class AudioSource : public Component {
 public:
  void Play();
  void Stop();
  bool IsPlaying() const;

  // Changes reach a playing sound when the frame ends.
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  float pitch = 1;
};

}  // namespace velmorra
