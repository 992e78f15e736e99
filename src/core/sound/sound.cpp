/*
 * Plays one clip on a pool of sources shared with the other sounds, and remembers the source it
 * last used.
 */
#include "core/sound/sound_manager.h"

namespace velmorra {

AudioSource* Sound::Play(bool loop, float volume, float pitch) {
  // Stores this frame and compares the previous one: two requests in frame 120 start the clip
  // once, and the second gets null.
  if (std::exchange(Nowtime, Time::Frame()) == Time::Frame()) return nullptr;
  for (AudioSource* source : manager_->AudioObjs) {
    if (!source->IsPlaying()) return &Start(*source, loop, volume, pitch);
  }

  // Every source is busy.
  if (AudioSource* own = Source()) return own;
  if (!PlayAudio) Debug::LogError("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.");
  // A loop gets a new source, which joins the pool; a single effect is dropped.
  return loop ? &Start(manager_->AddSource("MaxSoundOver"), loop, volume, 1) : nullptr;
}

void Sound::BGMStop() {
  if (AudioSource* source = Source()) {
    source->Stop();
    source->clip = nullptr;
  }
  PlayAudio = nullptr;
  // Music that is stopped and asked for again within one frame must start.
  Nowtime = kNever;
}

void Sound::SetSpeed(float speed) {
  for (AudioSource* source : manager_->AudioObjs) source->pitch = speed;
}

AudioSource& Sound::Start(AudioSource& source, bool loop, float volume, float pitch) {
  // Idle sources are hidden, so the object is shown before it plays.
  source.node().Show();
  source.clip = Clip;
  source.loop = loop;
  source.volume = volume;
  source.pitch = pitch;
  source.Play();
  PlayAudio = &source;
  return source;
}

}  // namespace velmorra
