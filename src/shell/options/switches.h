#pragma once

#include <array>
#include <string_view>

namespace velmorra {

class Component;
class Node;
struct Picture;

/// Each turns its switch over and stores it.
void EffectSoundSetting();
void SwitchMusic(std::string_view track, float volume);
/// Shows a switch as off, struck through and grey, or as on in `onPicture`, its own colour.
void MarkSwitch(Node& off, bool isOff, const Picture* onPicture);
/// Brings the sound and the options popup into line with a progress that a cloud load has replaced.
void FollowStoredSwitches();

/// The player's three switches, which the map's menu and the options popup both carry. Each is a copy of
/// "UI/Parts/Switch" named "Music", "Sound" or "Notifications".
class SwitchPanel {
 public:
  /// Marks the switches that are off.
  void optionchk();
  void EffectSoundSetting();
  void BGSoundSetting();
  void NotificationSetting();

 protected:
  void BindSwitches(Component& owner);

 private:
  Node* effect_off = nullptr;
  Node* bgsound_off = nullptr;
  Node* notification_off = nullptr;
  /// Each switch's own picture, for while it is on: the map's menu has blue ones, the options green.
  std::array<const Picture*, 3> onPictures_{};
};

}  // namespace velmorra
