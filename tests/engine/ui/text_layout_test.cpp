/*
 * Checks how text is broken into lines, shrunk, aligned and matched to fonts, how bytes are
 * decoded, and how drawn glyphs are cached. The fonts are replaced by square glyphs one em wide,
 * so at size 10 a box of 50 holds five characters and every expected break can be counted. Layout
 * tests change one shared format step by step, so later checks in a test depend on the settings
 * made before. Cache tests tell glyphs apart by their ink, which is the character's lowest byte.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"
#include "engine/ui/square_fonts.h"

namespace velmorra {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  TextLayoutTest() {
    // This face ends at 0x7f, so other scripts fall through to the next ones. "Absent" is listed
    // in the font but never added here, so the search must get past a family that is not there.
    fonts.faces["Latin"].last = 0x7f;
    fonts.faces["Japanese"];
    fonts.faces["Any"];
    format.font = &font;
    format.fontSize = 10;
  }

  TextLayout Lay(std::string_view text) { return LayOut(text, format, fonts); }

  /// The visible characters, with a bar between the lines.
  std::string Lines(std::string_view text) {
    std::u32string lines;
    const std::vector<Glyph> glyphs = Lay(text).glyphs;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      // Lines are told apart by their baselines. Spaces at a break or between words do not appear
      // in the result.
      if (i > 0 && glyphs[i].baseline != glyphs[i - 1].baseline) lines += '|';
      lines += glyphs[i].character;
    }
    return EncodeUtf8(lines);
  }

  SquareFonts fonts;
  Font font{"Test", {{"Absent", ""}, {"Latin", ""}, {"Japanese", "ja"}, {"Any", ""}}};
  TextFormat format;
};

TEST_F(TextLayoutTest, WrapsWhereEachScriptAllows) {
  format.box = {50, 0};
  format.wrap = true;
  format.align = Align::Left;
  const std::pair<const char*, const char*> cases[] = {
      {"ab cd efg", "abcd|efg"},
      {"abcde   fg", "abcde|fg"},
      {"a\nb", "a|b"},
      {"abcdefg", "abcde|fg"},
      {"abc-def", "abc-|def"},
      {"ab L-cd", "ab|L-cd"},
      {"ab cd !", "ab|cd!"},
      {"가나다 라마바", "가나다|라마바"},
      {"一二三四五六", "一二三四五|六"},
      {"一二三四五。六", "一二三四|五。六"},
      {"一二三四「五」", "一二三四|「五」"},
  };
  // The rules differ by script: Korean breaks at spaces, Chinese between characters, but no line
  // may start with a closing mark or end with an opening one. So "一二三四五。六" gives up its fifth
  // character early to keep the full stop company.
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text), lines) << text;
  // The empty line has no glyphs but still counts.
  EXPECT_EQ(Lay("a\n\nb").lines, 3);

  format.language = "ja";
  // Five characters would fit, but that would cut the word ボム in two.
  EXPECT_EQ(Lines("同じ色のボムだよ"), "同じ色の|ボムだよ");

  format.language = "ru";
  format.box = {60, 0};
  const std::pair<const char*, const char*> russian[] = {
      {"абв г деё", "абв|гдеё"},
      {"абв г, деё", "абвг,|деё"},
      {"абв ab cde", "абвab|cde"},
  };
  // A single-letter word goes with the one after it, though "абв г" would fit into six. A comma
  // after it lifts the rule, and the two-letter "ab" is not held back.
  for (const auto& [text, lines] : russian) EXPECT_EQ(Lines(text), lines) << text;
}

TEST_F(TextLayoutTest, EvensOutCentredLinesAndPrefersTheEndsOfClauses) {
  format.box = {80, 0};
  format.wrap = true;
  const std::pair<const char*, const char*> cases[] = {
      {"一二三四五六七八九十", "一二三四五|六七八九十"},
      {"一二三，四五六七八九", "一二三，|四五六七八九"},
      {"一，二三四五六七八九十一", "一，二三四五|六七八九十一"},
      {"abcdefgh i", "abcdefgh|i"},
  };
  // Filling the first line would split ten characters 8 and 2; evening out gives 5 and 5, and a
  // comma close to the middle wins with 4 and 6. In the third case a break at the comma would
  // leave ten characters for a line of eight.
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text), lines) << text;
}

TEST_F(TextLayoutTest, GivesALoneShortLastWordCompanyWhenLinesAreNotCentred) {
  format.box = {80, 0};
  format.wrap = true;
  format.align = Align::Left;
  const std::pair<const char*, const char*> cases[] = {
      {"abcd efg hi", "abcd|efghi"},
      {"abcd efg hijk", "abcdefg|hijk"},
      {"abcd efg\nhi", "abcdefg|hi"},
      {"abcdefg hi", "abcdefg|hi"},
  };
  // "abcd efg" fills the line exactly, but then "hi" would stand alone, so "efg" joins it. Four
  // letters may stand alone, a line break in the text is kept, and a first line of one word has
  // nothing to give.
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text), lines) << text;
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndOwnsUpWhenThatFails) {
  format.box = {40, 20};
  EXPECT_TRUE(Lay("abcdefgh").overflows);

  format.shrink = true;
  EXPECT_EQ(Lay("abcd").fontSize, 10);
  const TextLayout shrunk = Lay("abcdefgh");
  EXPECT_FALSE(shrunk.overflows);
  // Eight letters in a width of 40 allow a size of 5 at most.
  EXPECT_NEAR(shrunk.fontSize, 4.9f, 0.1f);
  // Forty letters would need a size of 1, which is smaller than shrinking goes.
  EXPECT_TRUE(Lay(std::string(40, 'a')).overflows);

  format.wrap = true;
  EXPECT_EQ(Lines("abcde"), "abcde") << "a little smaller is better than a split word";
  // At full size the three words take three lines, 30 high in a box of 20, so height has to drive
  // the shrinking as well.
  EXPECT_LE(Lay("abc def ghi").bounds.Size().y, 20.01f);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBoxRoundThePivot) {
  format.box = {100, 60};
  const std::tuple<Align, VerticalAlign, Vec2, float, float> cases[] = {
      {Align::Center, VerticalAlign::Middle, {0.5f, 0.5f}, -5, 10},
      {Align::Left, VerticalAlign::Top, {0.5f, 0.5f}, -50, 30},
      {Align::Right, VerticalAlign::Bottom, {0, 0}, 90, 20},
  };
  for (const auto& [align, verticalAlign, pivot, shortLineLeft, top] : cases) {
    format.align = align;
    format.verticalAlign = verticalAlign;
    format.pivot = pivot;
    const TextLayout layout = Lay("abc\nd");
    // The last glyph is the d, 10 wide: centred it starts at -5. With the pivot at (0, 0) the box
    // runs from 0 to 100, so on the right it starts at 90.
    EXPECT_FLOAT_EQ(layout.glyphs.back().corners[0].x, shortLineLeft);
    EXPECT_FLOAT_EQ(layout.bounds.max.y, top);
  }
}

TEST_F(TextLayoutTest, FallsBackGlyphByGlyphToTheFaceOfTheLanguage) {
  const TextLayout layout = Lay("a直😀");
  // The emoji lies beyond 0xffff, where every test face ends, so it is reported as missing and
  // gets no glyph.
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_EQ(layout.glyphs[0].typeface, fonts.Find("Latin"));
  // The Japanese face has this character too, but it is passed over until the language is "ja".
  EXPECT_EQ(layout.glyphs[1].typeface, fonts.Find("Any"));
  EXPECT_EQ(EncodeUtf8(layout.missing), "😀");

  format.language = "ja";
  EXPECT_EQ(Lay("直").glyphs[0].typeface, fonts.Find("Japanese"));
}

TEST_F(TextLayoutTest, ReadsColourTagsOnlyWhenAsked) {
  const std::string text = "a<color=yellow>b</color><c>";
  EXPECT_EQ(Lines(text), text);

  format.markup = true;
  // A tag that is not known stays in the text as it was written.
  EXPECT_EQ(Lines(text), "ab<c>");
  EXPECT_EQ(Lay(text).glyphs[1].color, Color::Hex(0xffff00));
  EXPECT_FALSE(Lay(text).glyphs[2].color);
}

TEST(Utf8Test, BrokenBytesDoNotSwallowTheirNeighbours) {
  // The first two bytes after the a lack their third and become one replacement character, leaving
  // the z alone. The four bytes after the z give three.
  EXPECT_EQ(DecodeUtf8("a\xe3\x81z\x80\xc0\xaf\xf0"), U"a\ufffdz\ufffd\ufffd\ufffd");
}

uint8_t InkOf(const GlyphCache::Entry& entry) {
  const glm::ivec2 at(entry.uv.Centre() * float{GlyphCache::kPageSide});
  // Reads the first of four bytes per pixel at the glyph's centre, away from its neighbours on the
  // page.
  return entry.texture->pixels[(at.y * GlyphCache::kPageSide + at.x) * 4];
}

TEST(GlyphCacheTest, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
  GlyphCache cache;
  SquareTypeface steady;
  SquareTypeface passing;
  for (int frame = 0; frame < 400; ++frame) {
    const GlyphCache::Entry kept = cache.Get(steady, 'k', 200, 0, frame);
    // Runs through 1 to 200, which fits into the one byte of ink, and asks for more large glyphs
    // than the budget holds.
    const auto character = static_cast<char32_t>(frame % 200 + 1);
    ASSERT_EQ(InkOf(cache.Get(passing, character, 200, 0, frame)), character);
    // Checked after the second request, which may have cleared a page to make room but not the one
    // used in this frame.
    ASSERT_EQ(InkOf(kept), 'k');
  }
  EXPECT_EQ(cache.PageCount(), GlyphCache::kPageBudget);
  // Asked for in every frame, the k is never dropped and so is drawn only once.
  EXPECT_EQ(steady.rendered.load(), 1);
}

TEST(GlyphCacheTest, NeverWipesWhatTheSameFrameStillHasToDraw) {
  GlyphCache cache;
  SquareTypeface face;
  std::vector<GlyphCache::Entry> entries;
  for (char32_t character = 0; character < 100; ++character)
    entries.push_back(cache.Get(face, character, 200, 0, 7));
  // The entries are compared only after all were made, since a later one could have overwritten an
  // earlier one's place.
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(InkOf(entries[i]), i);
}

TEST(GlyphCacheTest, PreparesWhatATextLacksOnceEachAndAsGetWouldDrawIt) {
  GlyphCache cache;
  SquareTypeface face;
  cache.Get(face, 'a', 100, 0, 1);
  std::vector<GlyphCache::Wanted> wanted;
  for (const char32_t character : std::u32string_view(U"abcabcdefg"))
    wanted.push_back({&face, character, 100, 0});
  wanted.push_back({&face, 'b', 100, 0.1f});
  cache.Prepare(wanted, 1);
  // One a from before, six new letters from b to g, and a second b, because a different spread
  // makes a different glyph.
  EXPECT_EQ(face.rendered.load(), 8);
  for (const char32_t character : std::u32string_view(U"abcdefg"))
    EXPECT_EQ(InkOf(cache.Get(face, character, 100, 0, 1)), character);
  EXPECT_EQ(InkOf(cache.Get(face, 'b', 100, 0.1f, 1)), 'b');
  EXPECT_EQ(face.rendered.load(), 8);
}

// Texts about to be drawn ask first, so that a new screen's letters are drawn in one go.
TEST(GlyphCacheTest, DrawsWhatWasAskedForWithTheNextTextsOwn) {
  GlyphCache cache;
  SquareTypeface face;
  const auto of = [&](std::u32string_view characters) {
    std::vector<GlyphCache::Wanted> wanted;
    for (const char32_t character : characters) wanted.push_back({&face, character, 100, 0});
    return wanted;
  };
  cache.Ask(of(U"ab"));
  cache.Ask(of(U"bc"));
  EXPECT_EQ(face.rendered.load(), 0) << "not before a text is drawn";
  cache.Prepare(of(U"d"), 1);
  // The asked-for a, b and c are drawn along with d, and the b that was asked for twice only once.
  EXPECT_EQ(face.rendered.load(), 4);
  for (const char32_t character : std::u32string_view(U"abcd"))
    EXPECT_EQ(InkOf(cache.Get(face, character, 100, 0, 1)), character);
  cache.Prepare(of(U"ae"), 1);
  EXPECT_EQ(face.rendered.load(), 4) << "a single new one is drawn when it is got";
  EXPECT_EQ(InkOf(cache.Get(face, 'e', 100, 0, 1)), 'e');
  EXPECT_EQ(face.rendered.load(), 5);
}

}  // namespace
}  // namespace velmorra
