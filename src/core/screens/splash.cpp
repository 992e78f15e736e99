/*
 * Shows two logos for 1.9 seconds in all, then enters the game if the stored consent is 1, or
 * opens the consent panel. Agreeing stores 1 and enters the game; refusing stores 0 and keeps the
 * panel open with a notice. The answer lies in the plain store, not in the protected one.
 */
#include "core/screens/splash.h"

#include "core/ports.h"
#include "core/settings.h"
#include "core/tables/table_data_manager.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"

namespace velmorra {
namespace {

constexpr std::string_view kAgreedKey = "agreedprivacy";
constexpr double kFirstLogoSeconds = 0.9;
constexpr double kSecondLogoSeconds = 1;
constexpr double kShortStartSeconds = 0.1;

bool HasAgreed() { return Prefs::Get().GetInt(kAgreedKey) == 1; }

/// The consent comes before the game loads its texts, so this scene reads its own, and stores nothing.
void LoadTextsForDevice() {
  TableDataManager& tables = *TableDataManager::Instance;
  // Texts that are already loaded keep their language.
  if (!tables.m_LocalizingData.empty()) return;
  // The language is chosen before the table is loaded. A device language without a match keeps the
  // current one.
  tables.UseLanguage(
      TableDataManager::LanguageOf(corePorts.device->GetLanguage()).value_or(tables.currentLanguage));
  tables.Load_LocalizingTable();
}

}  // namespace

void Splash::Describe(Fields& f) {
  f("googlelogo", googlelogo)("companylogo", companylogo)("privacyPrefab", privacyPrefab);
}

void Splash::OnCreate() {
  Host& host = Engine::Get().host();
  const int width = static_cast<int>(host.GetDisplay().pixels.x);
  // Asks for a 9:16 picture at the display's own width, so 1080 gives 1920. Multiplying first
  // matters: in whole numbers 16 / 9 alone would be 1.
  host.RequestResolution(width, width * 16 / 9, true);

  OnClick(*this, "Agree", [this] { agreetoPrivacy(); });
  OnClick(*this, "Disagree", [this] { disagreetoPrivacy(); });
  OnClick(*this, "Privacy", [this] { OpenPrivacy(); });
  OnClick(*this, "Terms", [this] { OpenTerms(); });
}

Routine Splash::ShowLogos() {
  googlelogo->Show();
  companylogo->Hide();
  co_await Seconds(kFirstLogoSeconds);
  googlelogo->Hide();
  companylogo->Show();
  co_await Seconds(kSecondLogoSeconds);
  if (HasAgreed()) {
    EnterGame();
  } else {
    ShowConsent(true);
  }
}

Routine Splash::IOSStart() {
  co_await Seconds(kShortStartSeconds);
  EnterGame();
}

void Splash::EnterGame() {
  privacyPrefab->Hide();
  Engine::Get().LoadScene("Threematch");
}

void Splash::PrivacyPolicyPopup() { ShowConsent(Prefs::Get().GetInt(kAgreedKey) == 0); }

void Splash::ShowConsent(bool shown) {
  // The texts must be there before the panel appears, because a `TableText` fills its label at the
  // moment it is shown.
  if (shown) LoadTextsForDevice();
  privacyPrefab->SetActive(shown);
}

void Splash::agreetoPrivacy() {
  Prefs::Get().SetInt(kAgreedKey, 1);
  EnterGame();
}

void Splash::disagreetoPrivacy() {
  // A stored 0 makes the next start ask again.
  Prefs::Get().SetInt(kAgreedKey, 0);
  Child("Required").Show();
}

void Splash::OpenPrivacy() const { Engine::Get().host().OpenLink(Settings::Current().links.privacyPolicy); }

void Splash::OpenTerms() const { Engine::Get().host().OpenLink(Settings::Current().links.termsOfService); }

}  // namespace velmorra
