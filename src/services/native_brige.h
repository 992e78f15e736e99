#pragma once

#include <span>

#include "core/ports.h"
#include "engine/scene/component.h"

namespace velmorra {

/// Calls into the activity that hosts the game, and takes its messages.
class Native_Brige final : public Component {
 public:
  /// The same answers, for the core.
  static DevicePort& Device();

  static bool isOnline();
  static std::string GetLanguage();
  /// Three letters; empty when the device reports none.
  static std::string GetCountry_ISO_3166_1();
  /// The stored id, or else the activity's, which is not stored.
  static std::string GetUUID();
  static void Application_Quit();

  static void SaveImageFile(std::span<const uint8_t> data);
  static void ShareFuntion();
  static std::string GetPhoneNumber();
  static void CallMoreGame();
  static void Firebase_FCM();
  static int GetVersionCode();
  static std::string GetVersionName();

  // Messages from the activity. It sends them all, though only the first matters to this game.

  static void SetUUID(std::string_view uuid);
  void onResume(std::string_view /*text*/) {}
  void CancelMoreGame() {}
  void GamePlaychk(std::string_view /*str*/) {}
  void AlarmSetting(std::string_view /*str*/) {}
  void releaseAlarm(std::string_view /*str*/) {}
  void PluginLog(std::string_view /*text*/) {}
};

}  // namespace velmorra
