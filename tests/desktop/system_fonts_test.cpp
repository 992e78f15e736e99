/*
 * Checks the typefaces that the desktop finds for the game's text. The fixture holds one
 * SystemFonts; a test asks it for a typeface by family name, or hands it to LayOut and takes the
 * typeface from the resulting glyph. Images then come from Render, called with a character, a size
 * and an outline width, and are compared by size, corner or coverage.
 */
#include "desktop/text/system_fonts.h"

#include <future>

#include "engine/data/resources.h"
#include "engine/text/text_layout.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

class SystemFontsTest : public EngineTest {
 protected:
  SystemFonts fonts;
};

TEST_F(SystemFontsTest, EveryFontHasItsFacesAndCoversEveryScript) {
  const std::vector<std::string> paths = Resources::List("Font");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const Font& font = *Font::Find(path);
    for (const Font::Face& face : font.faces) EXPECT_NE(fonts.Find(face.family), nullptr) << face.family;
    const TextLayout layout =
        LayOut("Größe œ×… Ёжик 뷁 ひらカナ 獎勵 奖励", {.font = &font, .fontSize = 20}, fonts);
    EXPECT_EQ(layout.missing, U"") << path;
  }
  EXPECT_EQ(fonts.Find("No Such Family"), nullptr);
}

TEST_F(SystemFontsTest, AnOutlineSurroundsItsLetterEvenly) {
  Typeface& face = *fonts.Find("Comfortaa");
  const GlyphImage letter = face.Render('g', 60, 0);
  const GlyphImage grown = face.Render('g', 60, 5);
  EXPECT_LT(letter.topLeft.y - letter.height, -5) << "the tail hangs below the baseline";
  // An outline of 5 adds 5 on both sides, so the width grows by 10 while the corner moves 5 left
  // and 5 up; y points upwards.
  EXPECT_NEAR(grown.width, letter.width + 10, 1);
  EXPECT_NEAR(grown.topLeft.x, letter.topLeft.x - 5, 0.5);
  EXPECT_NEAR(grown.topLeft.y, letter.topLeft.y + 5, 0.5);
}

TEST_F(SystemFontsTest, GlyphsDrawnSideBySideAreTheGlyphsDrawnOneByOne) {
  Typeface& face = *fonts.Find("Comfortaa");
  const std::u32string text = U"Unstoppable 0123456789";
  std::vector<std::future<GlyphImage>> drawing;
  for (const char32_t character : text) {
    // The tasks share one typeface, so Render must bear calls from several threads at once. The
    // character is captured by value because the loop moves on while the task runs.
    drawing.push_back(
        std::async(std::launch::async, [&face, character] { return face.Render(character, 96, 6); }));
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const GlyphImage apart = drawing[i].get(), alone = face.Render(text[i], 96, 6);
    EXPECT_EQ(apart.coverage, alone.coverage) << i;
    EXPECT_EQ(apart.topLeft, alone.topLeft) << i;
  }
}

TEST_F(SystemFontsTest, RegionsDrawASharedCharacterDifferently) {
  const auto inkIn = [&](const char* language) {
    const Glyph glyph = LayOut("骨", {.language = language, .fontSize = 20}, fonts).glyphs.at(0);
    return glyph.typeface->Render(glyph.character, 40, 0).coverage;
  };
  EXPECT_NE(inkIn("ja"), inkIn("zh_CN"));
  EXPECT_NE(inkIn("zh_TW"), inkIn("zh_CN"));
}

}  // namespace
}  // namespace velmorra
