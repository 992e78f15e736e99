/*
 * Checks the table of texts: first its raw form, row by row, then each text in each language as
 * the running game gives it. A text must be translated, keep the gaps and colour marks of the
 * English, and be drawn by its language's font without a flaw. HasLetterOf and IsTranslated judge
 * the translation by its script or by its difference from English.
 */
#include <fmt/core.h>

#include <set>

#include "core/base/parse.h"
#include "engine/data/resources.h"
#include "engine/engine.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"
#include "game/content/source_text.h"
#include "shell/language/localization.h"
#include "shell/shortcuts.h"
#include "support/game/game_fixture.h"

namespace velmorra {
namespace {

using enum TableDataManager::Language;
using Language = TableDataManager::Language;

constexpr Language kLanguages[] = {KO, EN, JA, ZH_TW, ZH_CN, RU, DE, FR};
constexpr size_t kColumns = 12;

/// What German and French really share with English.
const std::set<std::string> kLoanWords = {
    "OK",  "Options", "Notifications", "Support", "Level", "Hammer",      "Score",     "Shop",
    "MAX", "SALE",    "Community",     "Menu",    "Pause", "Marshmallow", "{0} points"};

// One letter of the script is enough, so foreign words may stand beside it. Both forms of Chinese
// reach the last line and are not told apart.
bool HasLetterOf(Language language, const std::string& text) {
  return std::ranges::any_of(DecodeUtf8(text), [language](char32_t letter) {
    const bool han = letter >= U'一' && letter <= U'鿿';
    if (language == KO) return letter >= U'가' && letter <= U'힣';
    if (language == JA) return han || (letter >= U'ぁ' && letter <= U'ヺ');
    if (language == RU) return letter >= U'А' && letter <= U'я';
    return han;
  });
}

bool IsTranslated(Language language, const std::string& text, const std::string& english) {
  if (language == EN || text == "OK") return !text.empty();
  // These share the Latin script with English, so the text has to differ from it, unless it is a
  // known loan word such as "Level".
  if (language == DE || language == FR)
    return !text.empty() && (text != english || kLoanWords.contains(text));
  return HasLetterOf(language, text);
}

using TextTableTest = GameTest;

TEST_F(TextTableTest, EveryRowIsWholeAndInOrder) {
  Launch();
  const std::string table = Resources::Require("Table/Text");
  int last = -1;
  for (const std::string_view line : Split(table, '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string_view> columns = Split(line, '|');
    ASSERT_EQ(columns.size(), kColumns) << line;
    // An unreadable index becomes -1, which cannot be greater than `last` and so fails below.
    const int index = ParseNumber<int>(columns[0]).value_or(-1);
    EXPECT_GT(index, last) << "A row is out of order, or there twice";
    // Moves on even after a failure: in 5, 7, 6, 8 only the 6 is reported.
    last = index;
  }
}

TEST_F(TextTableTest, EveryTextIsTranslatedAndCanBeWritten) {
  constexpr auto kGapsAndMarkup = R"((\{\d\}|</?color[^>]*>))";
  Play("boot");
  Node& page = driver.engine().root().AddChild("Page");
  Label& label = page.Add<Label>();
  FontManager& fonts = page.Add<FontManager>();

  for (const LocalizingT& row : Tables().m_LocalizingData) {
    for (const Language language : kLanguages) {
      SCOPED_TRACE(fmt::format("text {} in {}", row.index, NameOf(language)));
      Tables().UseLanguage(language);
      const std::string& text = Localized(row.index);
      EXPECT_TRUE(IsTranslated(language, text, row.eng)) << text;
      if (row.eng.find_first_of("{<") != row.eng.npos || text.find_first_of("{<") != text.npos) {
        // Compares the marks in order, so a translation may not put {1} before {0} where the
        // English has them the other way round.
        EXPECT_EQ(Catches(text, kGapsAndMarkup), Catches(row.eng, kGapsAndMarkup));
      }
      fonts.FontSetting();
      label.SetText(text);
      EXPECT_EQ(label.Flaw(), "");
    }
  }
}

}  // namespace
}  // namespace velmorra
