/*
 * Owns the pool of sources and the sounds by clip name, and plays effects and one track of music.
 * Effects take an idle source and are forgotten, unless a condition watches them. A change of
 * music is a sequence held in `fade_`: the old track fades out and ends, then the new one starts
 * silent and fades in. `curBGM` stays the old track until it has ended, and `making_way_` marks
 * that time.
 */
#include "core/sound/sound_manager.h"

#include "core/save/security_prefs.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

/// Parts the steps of a change of music, so that they happen in order.
constexpr float kStepGap = 0.01f;

struct SoundList {
  std::vector<std::string> clips;
  void Describe(Fields& f) { f("clips", clips); }
};

void Silence(AudioSource& source) {
  source.loop = false;
  source.Stop();
}

}  // namespace

void SoundManager::OnCreate() {
  isBGM = SecurityPrefs::GetInt("isBGM", 1) == 1;
  isEffect = SecurityPrefs::GetInt("isEffect", 1) == 1;
  for (int i = 0; i < MaxSound; ++i) AddSource(fmt::format("AuidoSource{}", i));
  for (const std::string& name : Resources::Load<SoundList>("sounds").clips) {
    // A clip that is not found is left out, and a name listed twice keeps its first sound.
    if (const AudioClip* clip = AudioClip::Find(name)) Dic_Sound.try_emplace(name, *this, *clip);
  }
}

AudioSource& SoundManager::AddSource(std::string name) {
  Node& holder = node().AddChild(std::move(name));
  holder.Hide();
  return *AudioObjs.emplace_back(&holder.Add<AudioSource>());
}

void SoundManager::PreLoadAudioData() const {
  for (const auto& [name, sound] : Dic_Sound) sound.Clip->Preload();
}

void SoundManager::SoundUpdate() {
  for (AudioSource* source : AudioObjs) {
    if (!source->IsPlaying()) source->node().Hide();
  }
}

// Effects

Sound* SoundManager::FindEffect(std::string_view clip) {
  if (const auto found = Dic_Sound.find(clip); found != Dic_Sound.end()) return &found->second;
  Debug::LogError("[SoundError]이펙트<{}> 를 찾지 못했습니다. 매니저를 확인해주세요", clip);
  return nullptr;
}

// `autoCancleCondition` is asked each frame and stops the sound when it answers false.
void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume,
                              std::function<bool()> autoCancleCondition, float pitch) {
  Sound* sound = isEffect ? FindEffect(clip) : nullptr;
  AudioSource* source = sound ? sound->Play(loop, volume, pitch) : nullptr;
  if (source && autoCancleCondition)
    StartRoutine(StopWhenOver(sound, source, std::move(autoCancleCondition)));
}

Routine SoundManager::StopWhenOver(Sound* sound, AudioSource* source, std::function<bool()> goesOn) {
  // Once the source carries another clip it belongs to another sound, and stopping it would cut
  // that one off.
  for (; source->clip == sound->Clip; co_await NextFrame()) {
    if (goesOn()) continue;
    Silence(*source);
    break;
  }
}

void SoundManager::StopEffect(std::string_view clipName) {
  const Sound* sound = FindEffect(clipName);
  AudioSource* source = sound ? sound->Source() : nullptr;
  if (!source) return;
  Debug::Log("targetAudio.name : {}", source->node().name);
  Debug::Log("targetAudio.clip : {}", source->clip->name);
  Silence(*source);
}

// Music

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
  if (!isBGM) return;
  if (isBGMPlaying && curBGM && curBGM->Clip->name == clip) {
    // The track already plays, so there is nothing to do unless it is fading out for another. Then
    // the change is dropped and it fades back up.
    if (!making_way_) return;
    CancelFade();
    fade_ = Sequence(node()).Append(FadeMusic(volume, useFade ? kFadeSeconds : 0));
    return;
  }

  const auto found = Dic_Sound.find(clip);
  Sound* next = found == Dic_Sound.end() ? nullptr : &found->second;
  if (!next) Debug::LogError("clip이 없습니다. clip 이름을 확인하세요!");

  // Must come before a new sequence, or the steps of the old one could still start its track.
  CancelFade();
  // Music that is not playing but still fading out after `StopBGM` ends at once, so the new track
  // need not wait for it.
  if (!useFade || !isBGMPlaying) EndMusic();
  if (!useFade) {
    if (next) StartMusic(*next, loop, volume);
    return;
  }

  fade_ = Sequence(node());
  if (curBGM) {
    making_way_ = true;
    fade_.Append(FadeMusic(0, kFadeSeconds)).AppendCallback([this] { EndMusic(); });
  }
  if (next) {
    // Starts at volume 0, so that the fade below brings it in from silence.
    fade_.AppendInterval(kStepGap).AppendCallback([this, next, loop] { StartMusic(*next, loop, 0); });
    fade_.AppendInterval(kStepGap).Append(FadeMusic(volume, kFadeSeconds));
  }
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
  CancelFade();
  // Cleared before the fade ends, so that a request for the same clip meanwhile starts it afresh.
  // `curBGM` stays, because the fade needs its source.
  isBGMPlaying = false;
  if (useFade && curBGM) {
    fade_ = Sequence(node()).Append(FadeMusic(0, fadetime)).AppendCallback([this] { EndMusic(); });
  } else {
    EndMusic();
  }
}

Tween SoundManager::FadeMusic(float volume, float seconds) {
  // Looked up at each step, not once: the fade-in is built while `curBGM` is still the old track
  // or null.
  const auto source = [this] { return curBGM ? curBGM->Source() : nullptr; };
  const auto get = [source] { return Vec4(source() ? source()->volume : 0); };
  const auto set = [source](Vec4 value) {
    if (source()) source()->volume = value.x;
  };
  return tween::Property(node(), get, set, Vec4(volume), seconds);
}

void SoundManager::CancelFade() {
  fade_.Kill();
  making_way_ = false;
}

void SoundManager::StartMusic(Sound& track, bool loop, float volume) {
  // Asked again because a fade may lie between the request and this call, and music can be
  // switched off meanwhile.
  if (!isBGM) return;
  track.Play(loop, volume, 1);
  curBGM = &track;
  isBGMPlaying = true;
}

void SoundManager::EndMusic() {
  if (curBGM) curBGM->BGMStop();
  curBGM = nullptr;
  isBGMPlaying = making_way_ = false;
}

}  // namespace velmorra
