/*
 * Opens SDL's default audio device for stereo float samples and has its callback pull them
 * straight from the mixer. The constructor opens the device and, only if that worked, attaches the
 * mixer and starts playback. A device id of 0 means no sound, and the other methods then do
 * nothing.
 */
#include "desktop/sound/sound_device.h"

#include <fcntl.h>

#include "engine/base/log.h"
#include "engine/platform/audio.h"

namespace velmorra {
namespace {

/// About 12 ms.
constexpr Uint16 kBufferFrames = 512;

/// Silences standard error for a while: the sound libraries print a page there for each card they miss.
class MutedErrors {
 public:
  // `saved_` is initialised before this body runs, so it duplicates the real standard error before
  // the redirection.
  MutedErrors() { dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).get(), STDERR_FILENO); }
  ~MutedErrors() { dup2(saved_.get(), STDERR_FILENO); }

 private:
  Descriptor saved_{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};

void FillBuffer(void* mixer, Uint8* bytes, int size) {
  // SDL gives the size in bytes: 512 stereo frames are 4096 bytes, or 1024 floats.
  static_cast<AudioMixer*>(mixer)->Mix(
      {reinterpret_cast<float*>(bytes), static_cast<size_t>(size) / sizeof(float)});
}

}  // namespace

SoundDevice::SoundDevice(AudioMixer& mixer) {
  Open(mixer);
  if (device_ == 0) {
    Log::Warning("There is no sound device; playing without sound");
    return;
  }
  // SDL opens a device paused, so the mixer is attached before the first callback.
  mixer.AttachDevice();
  SetPaused(false);
}

SoundDevice::~SoundDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SoundDevice::SetPaused(bool paused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, paused);
}

void SoundDevice::Open(AudioMixer& mixer) {
  const MutedErrors muted;
  audio_ = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
  const SDL_AudioSpec format{.freq = AudioMixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = FillBuffer,
                             .userdata = &mixer};
  // Allowing no changes makes SDL convert for the hardware, so the callback keeps this exact
  // format.
  if (*audio_) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace velmorra
