#pragma once

#include "core/base/singleton.h"
#include "engine/platform/audio.h"

namespace velmorra::EnhancedSoundManager {

VELMORRA_ENUM(SoundEffectType, NotDefined, BombEffect, Rainbow);

struct SoundData {
  std::string clip;
  std::vector<SoundEffectType> Tags;

  void Describe(Fields& f) { f("clip", clip)("Tags", Tags); }
};

/// Plays sounds by tag instead of by name. The game's scenes use the other sound manager.
class SoundManager final : public PersistentSingleton<SoundManager> {
 public:
  void Describe(Fields& f) override { f("InitializingSounds", InitializingSounds)("Sources", Sources); }

  /// Plays every clip of the tag while sources last, each for as long as the condition holds, or to its end.
  void Play(SoundEffectType type, const std::function<bool()>& autoBreakCondition = nullptr);

 private:
  void OnCreate() override;
  Routine ReleaseWhenOver(AudioSource* source, std::function<bool()> goesOn);

  std::vector<SoundData> InitializingSounds;
  /// One is free while it is disabled.
  std::vector<AudioSource*> Sources;
  std::map<SoundEffectType, std::vector<const AudioClip*>> Datas;
};

}  // namespace velmorra::EnhancedSoundManager
