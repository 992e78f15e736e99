/*
 * Turns the player's sound, music and notification switches over and keeps the stored progress,
 * the live managers and the pictures on the buttons in step. A press writes the progress first and
 * then, for sound and music, the sound manager. The panel's `optionchk` comes last, because it
 * draws from the managers and not from the progress. `FollowStoredSwitches` takes the same path
 * without a press, starting from a progress that is already stored.
 */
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

// Has to run before the first `Show(true)`, which puts the grey picture on the button; bound after
// that, the switch would take grey for its own colour.
void SwitchLook::Bind(Node& button) {
  off_ = &button.Child("Off");
  onPicture_ = button.Require<Sprite>().picture;
}

void SwitchLook::Show(bool isOff) const {
  off_->SetActive(isOff);
  Sprite& sprite = off_->Parent()->Require<Sprite>();
  if (isOff) {
    sprite.SetPicture(kOffPicture);
  } else {
    sprite.picture = onPicture_;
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
  // The music is touched only when its flag differs from the progress, so a track that already
  // agrees with it is not asked for again.
  if (sound.isBGM != Progress().Bg_Snd) ApplyMusicSwitch(kMapMusic, kMapVolume);
  if (auto* options = DialogManager::Instance->GetDialog<SwitchPanel>(DialogIds::OptionPopup))
    options->optionchk();
}

void SwitchPanel::BindSwitches(Component& owner) {
  effect_off = &OnClick(owner, "Sound", [this] { EffectSoundSetting(); }).Child("Off");
  bgsound_off = &OnClick(owner, "Music", [this] { BGSoundSetting(); }).Child("Off");
  notification_off = &OnClick(owner, "Notifications", [this] { NotificationSetting(); }).Child("Off");
  looks_[0].Bind(*effect_off->Parent());
  looks_[1].Bind(*bgsound_off->Parent());
  looks_[2].Bind(*notification_off->Parent());
}

void SwitchPanel::optionchk() {
  TimeManager::Instance->optionSetting();
  looks_[0].Show(!SoundManager::Instance->isEffect);
  looks_[1].Show(!SoundManager::Instance->isBGM);
  // Only 1 counts as on; with any other value the switch shows as off.
  looks_[2].Show(TimeManager::Instance->notification != 1);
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
  // Swaps the two valid values: a stored 1 becomes 0, and a 0 becomes 1. The check above keeps
  // other values out, since a 2 would turn into -1 here.
  Progress().Set(&GameData::Notification, 1 - stored);
  PlaySound("button_click");
  optionchk();
}

}  // namespace velmorra
