#pragma once

#include "services/sdk/activity.h"

namespace velmorra {

struct DeviceLocale {
  std::string language = "en";
  /// Three letters, or none.
  std::string country;
};

/// Answers for a phone's activity from the desktop.
class DesktopActivity final : public Activity {
 public:
  explicit DesktopActivity(DeviceLocale locale) : locale_(std::move(locale)) {}

  bool isOnline() override;
  std::string GetLanguage() override { return locale_.language; }
  std::string GetCountry_ISO_3166_1_alpha_3() override { return locale_.country; }
  /// Random, and kept in the player's folder.
  std::string getDeviceUuid() override;
  std::string GetPhoneNumber() override { return {}; }
  PackageInfo GetPackageInfo() override;

  /// The game ends in good order when the frame is over, so the two other steps have nothing to do.
  void Application_Finish() override;
  void Application_MoveTaskToBack() override {}
  void Application_KillProcess() override {}

  void Save_Image(std::span<const uint8_t> data) override;
  void Share_Function() override;
  void CallMoreGame() override;
  /// The desktop gets no push messages.
  void FirebaseMessing() override {}
  /// Offers the text as a mail.
  void startActivity(const SendIntent& intent) override;

 private:
  DeviceLocale locale_;
};

}  // namespace velmorra
