/*
 * Forwards the game's device calls to the activity that hosts it, and offers three of them to the
 * core as a `DevicePort`. The device id is the exception: a stored one takes precedence over the
 * activity's.
 */
#include "services/native_brige.h"

#include "core/save/security_prefs.h"
#include "services/sdk/activity.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

constexpr std::string_view kUuidKey = "uuid";
// Doubles as the default for a missing entry, so a stored id that reads "null" counts as none.
constexpr std::string_view kNoUuid = "null";

// Holds no state and calls only static methods, so it works without a `Native_Brige` component in
// the scene.
class BridgedDevice final : public DevicePort {
  bool isOnline() override { return Native_Brige::isOnline(); }
  std::string GetLanguage() override { return Native_Brige::GetLanguage(); }
  std::string GetCountry_ISO_3166_1() override { return Native_Brige::GetCountry_ISO_3166_1(); }
};

}  // namespace

DevicePort& Native_Brige::Device() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static BridgedDevice device;
  return device;
}

bool Native_Brige::isOnline() { return sdks.activity->isOnline(); }
std::string Native_Brige::GetLanguage() { return sdks.activity->GetLanguage(); }
std::string Native_Brige::GetCountry_ISO_3166_1() { return sdks.activity->GetCountry_ISO_3166_1_alpha_3(); }

std::string Native_Brige::GetUUID() {
  const std::string stored = SecurityPrefs::GetString(kUuidKey, kNoUuid);
  // The activity is asked only when nothing is stored; after `SetUUID` the stored id answers
  // instead.
  return stored != kNoUuid ? stored : sdks.activity->getDeviceUuid();
}

void Native_Brige::SetUUID(std::string_view uuid) { SecurityPrefs::SetString(kUuidKey, uuid); }

void Native_Brige::Application_Quit() {
  // Killing the process has to come last, since nothing after it could be counted on to run.
  sdks.activity->Application_MoveTaskToBack();
  sdks.activity->Application_Finish();
  sdks.activity->Application_KillProcess();
}

void Native_Brige::SaveImageFile(std::span<const uint8_t> data) { sdks.activity->Save_Image(data); }
void Native_Brige::ShareFuntion() { sdks.activity->Share_Function(); }
std::string Native_Brige::GetPhoneNumber() { return sdks.activity->GetPhoneNumber(); }
void Native_Brige::CallMoreGame() { sdks.activity->CallMoreGame(); }
void Native_Brige::Firebase_FCM() { sdks.activity->FirebaseMessing(); }
int Native_Brige::GetVersionCode() { return sdks.activity->GetPackageInfo().versionCode; }
std::string Native_Brige::GetVersionName() { return sdks.activity->GetPackageInfo().versionName; }

}  // namespace velmorra
