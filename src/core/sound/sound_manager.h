#pragma once

#include "core/base/singleton.h"
#include "engine/motion/tween.h"
#include "engine/platform/audio.h"

namespace velmorra {

class SoundManager;

/// One clip of the game, played on the manager's pooled sources.
class Sound {
 public:
  Sound(SoundManager& manager, const AudioClip& clip) : Clip(&clip), manager_(&manager) {}

  /// The source that the clip plays on; null when it already started in this frame or finds no source.
  AudioSource* Play(bool loop, float volume, float pitch);
  void BGMStop();
  /// Sets the pitch of every pooled source.
  void SetSpeed(float speed);
  /// The source that last played the clip, unless that has since been given another.
  AudioSource* Source() const { return PlayAudio && PlayAudio->clip == Clip ? PlayAudio : nullptr; }

  const AudioClip* Clip;

 private:
  static constexpr int64_t kNever = -1;

  AudioSource& Start(AudioSource& source, bool loop, float volume, float pitch);

  SoundManager* manager_;
  AudioSource* PlayAudio = nullptr;
  /// The frame of the last start. Game time would not do, since it can stand still.
  int64_t Nowtime = kNever;
};

/// Plays effects and music by clip name. The clips are listed in resources/sounds.json.
class SoundManager final : public Singleton<SoundManager> {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  void Describe(Fields& f) override { f("MaxSound", MaxSound); }

  /// At most once a frame for each clip. With a condition, the sound stops when that no longer holds.
  void PlayEffect(std::string_view clip, bool loop = false, float volume = 1,
                  std::function<bool()> autoCancleCondition = nullptr, float pitch = 1);
  void StopEffect(std::string_view clipName);

  // Each of these two supersedes a fade that is under way.

  /// Leaves the same music playing.
  void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 0.5f);
  void StopBGM(bool useFade = false, float fadetime = kFadeSeconds);

  void PreLoadAudioData() const;
  /// Hides the objects of the sources that are silent.
  void SoundUpdate();
  void SoundMgrUpdate() { SoundUpdate(); }

  int MaxSound = 30;
  bool isBGM = true;
  bool isEffect = true;
  /// A track is current and not being stopped.
  bool isBGMPlaying = false;
  Sound* curBGM = nullptr;
  std::map<std::string, Sound, std::less<>> Dic_Sound;
  std::vector<AudioSource*> AudioObjs;

 private:
  friend class Sound;

  void OnCreate() override;

  AudioSource& AddSource(std::string name);
  Sound* FindEffect(std::string_view clip);
  Routine StopWhenOver(Sound* sound, AudioSource* source, std::function<bool()> goesOn);
  Tween FadeMusic(float volume, float seconds);
  void CancelFade();
  void StartMusic(Sound& track, bool loop, float volume);
  void EndMusic();

  Sequence fade_;
  /// The current track is fading out to make way for another.
  bool making_way_ = false;
};

}  // namespace velmorra
