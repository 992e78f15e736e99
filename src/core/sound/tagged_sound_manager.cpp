/*
 * Sorts the configured clips by tag at creation, then plays all clips of a tag on a fixed pool of
 * sources. A source's enabled flag marks it as taken: Play sets it, and a routine started for each
 * sound clears it afterwards.
 */
#include "core/sound/tagged_sound_manager.h"

namespace velmorra::EnhancedSoundManager {

void SoundManager::OnCreate() {
  for (const SoundData& sound : InitializingSounds) {
    const AudioClip* clip = AudioClip::Find(sound.clip);
    if (!clip) throw ContentError(node().Path() + ": there is no clip \"" + sound.clip + "\"");
    for (const SoundEffectType tag : sound.Tags) Datas[tag].push_back(clip);
  }
  for (AudioSource* source : Sources) source->SetEnabled(false);
}

void SoundManager::Play(SoundEffectType type, const std::function<bool()>& autoBreakCondition) {
  for (const AudioClip* clip : Datas[type]) {
    const auto free = std::ranges::find_if(
        Sources, [](const AudioSource* source) { return !source->IsPlaying() && !source->IsEnabled(); });
    if (free == Sources.end()) return;
    AudioSource* source = *free;
    source->SetEnabled(true);
    source->clip = clip;
    source->Play();
    StartRoutine(ReleaseWhenOver(source, autoBreakCondition));
  }
}

// Takes the condition by value, since the routine outlives the call that passed it. With a
// condition, the source stays taken until that turns false.
Routine SoundManager::ReleaseWhenOver(AudioSource* source, std::function<bool()> goesOn) {
  while (goesOn ? goesOn() : source->IsPlaying()) co_await NextFrame();
  source->Stop();
  source->clip = nullptr;
  source->SetEnabled(false);
}

}  // namespace velmorra::EnhancedSoundManager
