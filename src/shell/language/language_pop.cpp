/*
 * Ties a button to each offered language and keeps the check marks in step with the current one. A
 * choice runs in a fixed order: the tables switch first, OnInit then redraws marks and labels from
 * them, and the subscribers are told last. BackButtonClick drops the subscribers, so they have to
 * be added again for the next opening.
 */
#include "shell/language/language_pop.h"

#include "engine/ui/button.h"
#include "shell/language/localization.h"
#include "shell/map/world_map_ui.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

using enum LanguagePop::Language;

/// Each has a button of its own name in the template.
constexpr std::pair<LanguagePop::Language, void (LanguagePop::*)()> kOffered[] = {
    {KO, &LanguagePop::ko_Click},       {EN, &LanguagePop::en_Click},       {JA, &LanguagePop::ja_Click},
    {ZH_TW, &LanguagePop::ch_tw_Click}, {ZH_CN, &LanguagePop::ch_cn_Click}, {RU, &LanguagePop::ru_Click},
    {DE, &LanguagePop::de_Click},       {FR, &LanguagePop::fr_Click},
};

}  // namespace

void LanguagePop::OnCreate() {
  OnClick(*this, "Close", [this] { BackButtonClick(); });
  for (const auto& [language, click] : kOffered) {
    // Each button's child "Chosen" is kept as the mark that OnInit switches on or off.
    languagelist[language] = &OnClick(*this, NameOf(language), std::bind_front(click, this)).Child("Chosen");
  }
}

void LanguagePop::Choose(Language language) {
  Tables().SetCurrentLanguage(language);
  OnInit();
  OnLanguageChanged();
}

void LanguagePop::OnInit() {
  for (const auto& [language, mark] : languagelist) mark->SetActive(language == Tables().currentLanguage);
  Relocalize(node());
  // The map has a button that depends on the language, so WorldMapUI::instance must exist by the
  // time this runs.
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
