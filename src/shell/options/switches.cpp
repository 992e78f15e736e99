#include "shell/options/switches.h"

#include "engine/ui/button.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"

namespace velmorra {
namespace {

constexpr std::string_view kMapMusic = "intro_bgm";
constexpr float kMapVolume = 0.5f;

void ApplyMusicSwitch(std::string_view track, float volume) {
  SoundManager& sound = *SoundManager::Instance;
  sound.isBGM = Progress().Bg_Snd;
  if (sound.isBGM) {
    sound.PlayBGM(track, true, true, volume);
  } else {
    sound.StopBGM();
  }
}

struct Switch {
  std::string_view name;
  void (*toggle)();
  bool (*isOn)();
};

bool NotificationsAreOn() {
  TimeManager::Instance->optionSetting();
  return TimeManager::Instance->notification == 1;
}

constexpr Switch kSwitches[] = {
    {"Music", BGSoundSetting, [] { return SoundManager::Instance->isBGM; }},
    {"Sound", EffectSoundSetting, [] { return SoundManager::Instance->isEffect; }},
    {"Notifications", NotificationSetting, NotificationsAreOn},
};

}  // namespace

void EffectSoundSetting() {
  const bool on = !Progress().Effect_Snd;
  Progress().Set(&GameData::Effect_Snd, on);
  SoundManager::Instance->isEffect = on;
  PlaySound("button_click");
}

void BGSoundSetting() { SwitchMusic(kMapMusic, kMapVolume); }

void SwitchMusic(std::string_view track, float volume) {
  Progress().Set(&GameData::Bg_Snd, !Progress().Bg_Snd);
  PlaySound("button_click");
  ApplyMusicSwitch(track, volume);
}

void NotificationSetting() {
  const int stored = Progress().Notification;
  if (stored != 0 && stored != 1) return;
  Progress().Set(&GameData::Notification, 1 - stored);
  PlaySound("button_click");
}

void FollowStoredSwitches() {
  SoundManager& sound = *SoundManager::Instance;
  sound.isEffect = Progress().Effect_Snd;
  if (sound.isBGM != Progress().Bg_Snd) ApplyMusicSwitch(kMapMusic, kMapVolume);
  if (const BaseDialog* options = DialogManager::Instance->GetDialog(DialogIds::OptionPopup)) {
    ShowSwitches(*options);
  }
}

void BindSwitches(Component& owner) {
  for (const Switch& option : kSwitches) {
    OnClick(owner, option.name, [&owner, &option] {
      option.toggle();
      ShowSwitches(owner);
    });
  }
}

void ShowSwitches(const Component& owner) {
  for (const Switch& option : kSwitches) owner.Child(option.name).Child("Off").SetActive(!option.isOn());
}

}  // namespace velmorra
