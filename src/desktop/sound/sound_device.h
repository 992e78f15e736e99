#pragma once

#include "desktop/video/sdl.h"

namespace velmorra {

class AudioMixer;

/// Plays a mixer on the machine's sound device for as long as it lives. Without a device it does nothing.
class SoundDevice {
 public:
  explicit SoundDevice(AudioMixer& mixer);
  ~SoundDevice();

  void SetPaused(bool paused);

 private:
  void Open(AudioMixer& mixer);

  std::unique_ptr<SdlSubsystem> audio_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace velmorra
