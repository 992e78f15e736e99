#include "shell/options/switches.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

constexpr std::string_view kMapMusic = "intro_bgm";
// Grey as well as struck through, so that a switched-off sound reads as off at a glance.
constexpr std::string_view kOffPicture = "ui/round_grey";
constexpr float kMapVolume = 0.5f;

Sprite& ButtonOf(Node& off) { return off.Parent()->Require<Sprite>(); }

void ApplyMusicSwitch(std::string_view track, float volume) {
  SoundManager& sound = *SoundManager::Instance;
  sound.isBGM = Progress().Bg_Snd;
  if (sound.isBGM) {
    sound.PlayBGM(track, true, true, volume);
  } else {
    sound.StopBGM();
  }
}

}  // namespace

void MarkSwitch(Node& off, bool isOff, const Picture* onPicture) {
  off.SetActive(isOff);
  if (isOff) {
    ButtonOf(off).SetPicture(kOffPicture);
  } else {
    ButtonOf(off).picture = onPicture;
  }
}

void EffectSoundSetting() {
  const bool on = !Progress().Effect_Snd;
  Progress().Set(&GameData::Effect_Snd, on);
  SoundManager::Instance->isEffect = on;
  PlaySound("button_click");
}

void SwitchMusic(std::string_view track, float volume) {
  Progress().Set(&GameData::Bg_Snd, !Progress().Bg_Snd);
  PlaySound("button_click");
  ApplyMusicSwitch(track, volume);
}

void FollowStoredSwitches() {
  SoundManager& sound = *SoundManager::Instance;
  sound.isEffect = Progress().Effect_Snd;
  if (sound.isBGM != Progress().Bg_Snd) ApplyMusicSwitch(kMapMusic, kMapVolume);
  if (auto* options = DialogManager::Instance->GetDialog<SwitchPanel>(DialogIds::OptionPopup))
    options->optionchk();
}

void SwitchPanel::BindSwitches(Component& owner) {
  effect_off = &OnClick(owner, "Sound", [this] { EffectSoundSetting(); }).Child("Off");
  bgsound_off = &OnClick(owner, "Music", [this] { BGSoundSetting(); }).Child("Off");
  notification_off = &OnClick(owner, "Notifications", [this] { NotificationSetting(); }).Child("Off");
  onPictures_ = {ButtonOf(*effect_off).picture, ButtonOf(*bgsound_off).picture,
                 ButtonOf(*notification_off).picture};
}

void SwitchPanel::optionchk() {
  TimeManager::Instance->optionSetting();
  MarkSwitch(*effect_off, !SoundManager::Instance->isEffect, onPictures_[0]);
  MarkSwitch(*bgsound_off, !SoundManager::Instance->isBGM, onPictures_[1]);
  MarkSwitch(*notification_off, TimeManager::Instance->notification != 1, onPictures_[2]);
}

void SwitchPanel::EffectSoundSetting() {
  velmorra::EffectSoundSetting();
  optionchk();
}

void SwitchPanel::BGSoundSetting() {
  SwitchMusic(kMapMusic, kMapVolume);
  optionchk();
}

void SwitchPanel::NotificationSetting() {
  const int stored = Progress().Notification;
  if (stored != 0 && stored != 1) return;
  Progress().Set(&GameData::Notification, 1 - stored);
  PlaySound("button_click");
  optionchk();
}

}  // namespace velmorra
