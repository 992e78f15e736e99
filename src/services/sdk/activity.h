#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velmorra {

/// What the system's share sheet is asked to send.
struct SendIntent {
  /// A media type.
  std::string type;
  std::string subject;
  std::string title;
  std::string text;
  /// A file address; empty for a plain text.
  std::string stream;
};

/// The activity that hosts the game. On Android each operation is the activity's method of the same name.
class Activity {
 public:
  struct PackageInfo {
    int versionCode = 0;
    std::string versionName;
  };

  virtual ~Activity() = default;

  virtual bool isOnline() = 0;
  virtual std::string GetLanguage() = 0;
  virtual std::string GetCountry_ISO_3166_1_alpha_3() = 0;
  virtual std::string getDeviceUuid() = 0;
  virtual std::string GetPhoneNumber() = 0;
  virtual PackageInfo GetPackageInfo() = 0;

  virtual void Application_MoveTaskToBack() = 0;
  virtual void Application_Finish() = 0;
  virtual void Application_KillProcess() = 0;

  virtual void Save_Image(std::span<const uint8_t> data) = 0;
  virtual void Share_Function() = 0;
  virtual void CallMoreGame() = 0;
  virtual void FirebaseMessing() = 0;
  virtual void startActivity(const SendIntent& intent) = 0;
};

}  // namespace velmorra
