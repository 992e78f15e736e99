/*
 * Holds the player's language and finds texts in it. One table ties each language to its device
 * code, its text column and its number marks, and the position in that table is the enum value.
 * Switching the language sets the typeface and the number marks along with it. Loading the texts
 * also builds the map from index to row, so it must come before any lookup.
 */
#include "core/base/thousands.h"
#include "core/save/security_prefs.h"
#include "core/tables/table_data_manager.h"
#include "core/tables/table_line.h"
#include "engine/text/font.h"

namespace velmorra {
namespace {

using Language = TableDataManager::Language;

// The stored key is misspelt; saves depend on it.
constexpr std::string_view kLanguageKey = "CurrenLanguage";

struct LanguageInfo {
  std::string_view code;
  std::string LocalizingT::*column;
  NumberMarks marks{};
};

/// German groups thousands with a point; French and Russian with a space that keeps the number on one line.
constexpr NumberMarks kPointGroups{".", ','};
constexpr NumberMarks kSpaceGroups{"\u00a0", ','};

/// In the order of `Language`. Hindi, Arabic and Polish are not translated.
constexpr LanguageInfo kLanguages[] = {
    {"ko", &LocalizingT::kor},
    {"en", &LocalizingT::eng},
    {"ja", &LocalizingT::ja},
    {"zh_TW", &LocalizingT::zh_TW},
    {"zh_CN", &LocalizingT::zh_CN},
    {"hi", &LocalizingT::eng},
    {"ar", &LocalizingT::eng},
    {"ru", &LocalizingT::ru, kSpaceGroups},
    {"de", &LocalizingT::de, kPointGroups},
    {"pl", &LocalizingT::eng},
    {"fr", &LocalizingT::fr, kSpaceGroups},
};

// Guards the indexing of kLanguages. A number without a name, such as 99 from a save, becomes
// English.
Language OrEnglish(Language language) { return NameOf(language).empty() ? Language::EN : language; }

/// A table's line cannot hold a line break, so it is written as a backslash and an n.
void RestoreLineBreaks(std::string& text) {
  // The search resumes at the break just written, which cannot match again. Two characters shrink
  // to one each time.
  for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
}

}  // namespace

std::optional<Language> TableDataManager::LanguageOf(std::string_view code) {
  for (size_t i = 0; i < std::size(kLanguages); ++i) {
    // The match is exact: "ja" at position 2 gives Language::JA, while "zh" alone gives nothing.
    if (kLanguages[i].code == code) return static_cast<Language>(i);
  }
  return std::nullopt;
}

Language TableDataManager::StoredLanguage() {
  return OrEnglish(
      static_cast<Language>(SecurityPrefs::GetInt(kLanguageKey, static_cast<int>(Language::EN))));
}

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
  if (const std::optional<Language> language = LanguageOf(getlanguagetype)) SetCurrentLanguage(*language);
}

void TableDataManager::UseLanguage(Language language) {
  currentLanguage = language;
  const LanguageInfo& info = kLanguages[static_cast<size_t>(OrEnglish(language))];
  Font::language = info.code;
  UseNumberMarks(info.marks);
}

void TableDataManager::SetCurrentLanguage(Language language) {
  UseLanguage(language);
  // Saved as a number, so reordering the enum would change the language of existing saves.
  SecurityPrefs::SetInt(kLanguageKey, static_cast<int>(language));
}

const std::string& TableDataManager::GetLocalizeText(int nIndex) const {
  // Static, because the caller receives a reference that must outlive this call.
  static const std::string kMissing = "NULL Data";
  const auto row = text_rows_.find(nIndex);
  if (row == text_rows_.end()) {
    Debug::LogError("{} : Localizing Data NULL", nIndex);
    return kMissing;
  }
  return m_LocalizingData[row->second].*kLanguages[static_cast<size_t>(OrEnglish(currentLanguage))].column;
}

void TableDataManager::Load_LocalizingTable() {
  using R = LocalizingT;
  // Marks where this load begins, so that rows of an earlier load are not processed again.
  const size_t before = m_LocalizingData.size();
  if (!LoadTable("Text", m_LocalizingData, &R::index, &R::kor, &R::eng, &R::ja, &R::zh_TW, &R::zh_CN, &R::hi,
                 &R::ar, &R::ru, &R::de, &R::pl, &R::fr)) {
    Debug::LogError("Error :{}  Load_LocalizingTable", m_LocalizingData.size() - before);
  }
  // Runs after a failed load too, so the rows before the bad line can still be looked up.
  for (size_t row = before; row < m_LocalizingData.size(); ++row) {
    // For a repeated index the first row wins, as try_emplace leaves an existing entry alone.
    text_rows_.try_emplace(m_LocalizingData[row].index, row);
    // The English column comes up four times; after the first pass nothing is left to replace.
    for (const LanguageInfo& language : kLanguages) RestoreLineBreaks(m_LocalizingData[row].*language.column);
  }
}

}  // namespace velmorra
