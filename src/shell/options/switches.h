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
/// Brings the sound and the options popup into line with a progress that a cloud load has replaced.
void FollowStoredSwitches();

/// How a copy of "UI/Parts/Switch" looks: struck through and grey while off, in its own colour while on.
class SwitchLook {
 public:
  /// Remembers the switch's own picture; `button` is the copy.
  void Bind(Node& button);
  void Show(bool isOff) const;

 private:
  Node* off_ = nullptr;
  const Picture* onPicture_ = nullptr;
};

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
  /// The map's menu has blue switches, the options green ones.
  std::array<SwitchLook, 3> looks_{};
};

}  // namespace velmorra
