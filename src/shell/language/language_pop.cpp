#include "shell/language/language_pop.h"

#include "engine/ui/button.h"
#include "shell/language/localization.h"
#include "shell/map/world_map_ui.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

using Language = TableDataManager::Language;

/// Each has a button of its own name in the template.
constexpr Language kOffered[] = {Language::KO,    Language::EN, Language::JA, Language::ZH_TW,
                                 Language::ZH_CN, Language::RU, Language::DE, Language::FR};

}  // namespace

void LanguagePop::OnCreate() {
  OnClick(*this, "Close", [this] { BackButtonClick(); });
  for (const Language language : kOffered) {
    OnClick(*this, NameOf(language), [this, language] {
      Tables().SetCurrentLanguage(language);
      OnInit();
      OnLanguageChanged();
    });
  }
}

void LanguagePop::OnInit() {
  for (const Language language : kOffered) {
    Child(NameOf(language)).Child("Chosen").SetActive(language == Tables().currentLanguage);
  }
  Relocalize(node());
  WorldMapUI::instance->SetMoreGameButton();
}

void LanguagePop::AddLanguageChangedHandler(const void* owner, Action handler) {
  onLanguageChangedHandler.Remove(owner);
  onLanguageChangedHandler.Add(owner, std::move(handler));
}

void LanguagePop::BackButtonClick() {
  ClearLanguageChangedHandler();
  Close();
}

}  // namespace velmorra
