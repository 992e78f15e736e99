#pragma once

#include <string_view>

// The player's three switches, which the map's menu and the options popup both carry. Each is a copy of
// "UI/Parts/Switch" named "Music", "Sound" or "Notifications".

namespace velmorra {

class Component;

void EffectSoundSetting();
void BGSoundSetting();
/// The same for a screen that has its own music.
void SwitchMusic(std::string_view track, float volume);
void NotificationSetting();
/// Brings the sound and the options popup into line with a progress that a cloud load has replaced.
void FollowStoredSwitches();

void BindSwitches(Component& owner);
/// Marks the switches that are off.
void ShowSwitches(const Component& owner);

}  // namespace velmorra
