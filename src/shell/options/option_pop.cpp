/*
 * Connects the options dialog's buttons to the language list, the notices, the cloud copy and
 * links outside the game. Creation wires the buttons once, while each initialisation refreshes the
 * switches and then the texts and fonts. Saving and loading pass through a confirming notice to
 * static actions, which need no live dialog. The privacy page takes a longer path: its address is
 * fetched, opened outside, and the player's choice is read back when the game resumes.
 */
#include "shell/options/option_pop.h"

#include "core/screens/loading.h"
#include "core/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "services/analytics/firebase_manager.h"
#include "services/game_service/gpgs_manager.h"
#include "services/native_brige.h"
#include "services/sdk/privacy_sdk.h"
#include "services/sdk/sdks.h"
#include "shell/language/language_pop.h"
#include "shell/language/localization.h"
#include "shell/options/links.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

using SaveGameType = GPGS_Manager::SaveGameType;

constexpr int kAskSaveText = 191;
constexpr int kAskLoadText = 194;
constexpr std::string_view kMailSubject = "★Tarnwick★ Support Mail";
constexpr int kMailRuleLength = 37;

}  // namespace

void OptionPop::OnCreate() {
  lb_InputField = &Child<TextInput>("Code");
  BindSwitches(*this);
  OnClick(*this, "Close", [this] { Close(); });
  OnClick(*this, "Language", [this] { LanguageClick(); });
  OnClick(*this, "HowToPlay", [this] { displayhowtoplay(); });
  OnClick(*this, "Support", [this] { Support(); });
  OnClick(*this, "CloudSave", [this] { Save(); });
  OnClick(*this, "CloudLoad", [this] { Load(); });
  OnClick(*this, "Privacy", [this] { PrivacyPolicy(); });
  OnClick(*this, "Terms", [this] { TermsofService(); });
  OnClick(*this, "MyData", [this] { OpenDataPrivacyUrl(); });
  OnClick(*this, "ApplyCode", [this] { CpApply(); });

  // These show only in a build that supplies their links.
  const Settings::Links& links = Settings::Current().links;
  // OnClick returns the button it wired, which lets the same statement hide it when the link is
  // empty.
  OnClick(*this, "Community", [this] { OpenFBSite(); }).node().SetActive(!links.community.empty());
  OnClick(*this, "News", [this] { OpenTWSite(); }).node().SetActive(!links.news.empty());
}

void OptionPop::OnInit() {
  optionchk();
  SetTexts();
}

// Fonts are refreshed along with the texts, since this also runs as the handler for a language
// change, and a new language may need another font.
void OptionPop::SetTexts() {
  Fontchange();
  RefreshTexts(node());
}

void OptionPop::Fontchange() { RefreshFonts(node()); }

void OptionPop::LanguageClick() {
  // The result is null when the popup is not opened as a LanguagePop, and then no handler is
  // added. The dialog's own address serves as the handler's key.
  if (auto* languages = DialogManager::Instance->Open<LanguagePop>(DialogIds::LanguagePopup)) {
    languages->AddLanguageChangedHandler(this, [this] { SetTexts(); });
  }
}

void OptionPop::displayhowtoplay() { DialogManager::Instance->Open(DialogIds::GameInfoPopup); }

void OptionPop::Support() {
  // The mail body starts with a rule of 37 dashes and a line break, below which the player can
  // write. LinkWithQuery escapes it, so the break travels as "%0A".
  const std::string body = std::string(kMailRuleLength, '-') + '\n';
  OpenLink(LinkWithQuery("mailto:" + Settings::Current().links.supportMail,
                         {{"subject", kMailSubject}, {"body", body}}));
}

void OptionPop::PrivacyPolicy() {
  FirebaseManager::Instance->LogEvent_GDPR(1, Native_Brige::GetCountry_ISO_3166_1());
  DialogManager::Instance->Open(DialogIds::PrivacyPolicyPopup);
}

void OptionPop::TermsofService() { DialogManager::Instance->Open(DialogIds::TermsOfServicePopup); }

void OptionPop::OpenDataPrivacyUrl() {
  // The address arrives through a callback, so the page opens some time after the click. A failure
  // is only logged, and the dialog stays as it was.
  sdks.privacy->FetchPrivacyUrl([this](std::string_view url) { OpenUrl(url); }, OnFailure);
}

void OptionPop::OpenUrl(std::string_view url) {
  Debug::Log("Received data privacy URL: {0}", url);
  // Set before the link opens, so the flag is already up when the game is paused and resumed.
  urlOpened = true;
  OpenLink(url);
}

void OptionPop::OnFailure(std::string_view reason) {
  Debug::LogWarning("Failed to get data privacy url: {0}", reason);
}

void OptionPop::OnPause(bool paused) {
  // Runs on resuming, not on pausing. The exchange lowers the flag, so one opened page leads to
  // one fetch of the opt-out status, and other pauses lead to none.
  if (!paused && std::exchange(urlOpened, false)) sdks.privacy->FetchOptOutStatus();
}

void OptionPop::Save() { OpenNotice(Localized(kAskSaveText), Save_Action); }

void OptionPop::Load() { OpenNotice(Localized(kAskLoadText), Load_Action); }

void OptionPop::Save_Action() {
  // Saving and loading name the same saved game and differ only in the type passed.
  GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGame, SaveGameType::Save, true,
                                        LoadingType::Circle);
}

void OptionPop::Load_Action() {
  GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGame, SaveGameType::Load, true,
                                        LoadingType::Circle);
}

void OptionPop::CpApply() { Debug::Log("copy text : {}", lb_InputField->Text()); }

void OptionPop::OpenFBSite() { OpenLink(Settings::Current().links.community); }

void OptionPop::OpenTWSite() { OpenLink(Settings::Current().links.news); }

void optionpopup::OnCreate() {
  // The qualified name is needed because the member OnClick, which takes no arguments, hides the
  // free function of that name inside this class.
  velmorra::OnClick(*this, ".", [this] { OnClick(); });
}

}  // namespace velmorra
