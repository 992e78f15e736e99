/*
 * Brings labels into the current language in two parts: a font chosen by language and a text
 * looked up by index. The components do this for themselves when shown, and Relocalize does it for
 * a whole subtree that is already on screen.
 */
#include "shell/language/localization.h"

#include "engine/ui/label.h"
#include "shell/shortcuts.h"

namespace velmorra {
namespace {

using Language = TableDataManager::Language;

/// Empty for a language whose labels keep their font.
std::string_view FontPathOf(Language language) {
  switch (language) {
    case Language::KO:
      return FontManager::BMFontPath;
    case Language::EN:
    case Language::JA:
    case Language::ZH_TW:
    case Language::ZH_CN:
    case Language::RU:
    case Language::DE:
    case Language::FR:
      return FontManager::JandaFontPath;
    default:
      return {};
  }
}

}  // namespace

void FontManager::FontSetting() {
  auto* label = node().Get<Label>();
  const std::string_view path = FontPathOf(Tables().currentLanguage);
  if (label && !path.empty()) label->font = Font::Find(path);
}

void TextLocalization::Describe(Fields& f) { f("Text", Text)("TextIndex", TextIndex); }

void TextLocalization::Refresh() {
  // A label that was set beforehand wins. One found here is kept for later calls, while a failed
  // search is repeated at the next refresh.
  if (!Text) Text = node().Get<Label>();
  // What shows before the texts are loaded is refreshed when its screen is next shown.
  if (Text && TextIndex >= 0 && !Tables().m_LocalizingData.empty()) Text->SetText(Localized(TextIndex));
}

void RefreshFonts(Node& root) {
  for (FontManager* font : root.GetAllInChildren<FontManager>()) {
    // Components that are not live can be passed over, because their OnShown applies the font of
    // the language current at that time.
    if (font->IsLive()) font->FontSetting();
  }
}

void RefreshTexts(Node& root) {
  for (TextLocalization* text : root.GetAllInChildren<TextLocalization>()) {
    if (text->IsLive()) text->Refresh();
  }
}

void Relocalize(Node& root) {
  RefreshFonts(root);
  RefreshTexts(root);
}

}  // namespace velmorra
