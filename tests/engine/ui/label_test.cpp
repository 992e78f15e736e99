/*
 * Checks when a label lays out its text, what it draws and which flaws it reports. Layout is put
 * off until something asks for a size or a drawing, and the label then compares its fields with
 * those it was laid out from. The drawing tests read the vertices of the first batch, where the
 * outline comes before the letter.
 */
#include "engine/ui/label.h"

#include "engine/draw/draw_list.h"
#include "engine/ui/square_fonts.h"
#include "engine/ui/text_list.h"
#include "support/engine_fixture.h"

namespace velmorra {
namespace {

using testing::HasSubstr;

class LabelTest : public EngineTest {
 protected:
  static std::vector<DrawList::Vertex> Drawn() { return DrawScene().batches.at(0).vertices; }
};

TEST_F(LabelTest, IsLaidOutOnlyWhenAskedAndNoticesEveryChange) {
  Label& label = Spawn(R"({"Label": {"text": "abcd", "fontSize": 20}})").Require<Label>();
  Step(3);
  // Steps alone do not lay the text out; the call to Size below does.
  EXPECT_TRUE(label.HasChanged());
  const Vec2 size = label.Size();

  label.SetText("abcd");
  EXPECT_FALSE(label.HasChanged());
  // The field is written directly, without a setter, and the change must be noticed all the same.
  label.fontSize = 40;
  EXPECT_TRUE(label.HasChanged());
  EXPECT_EQ(label.Size(), size * 2.f);
}

TEST_F(LabelTest, DrawsMovedGlyphsWithTheirOutlineUntilReset) {
  Label& label = Spawn(R"({"Label": {"text": "a", "outline": 2}})").Require<Label>();
  const auto flat = Drawn();
  for (Vec2& corner : label.EditGlyphs()[0].corners) corner.y += 25;

  const auto raised = Drawn();
  ASSERT_EQ(raised.size(), flat.size());
  // Label coordinates grow upwards and drawn ones downwards, so +25 becomes -25, for the outline's
  // vertices too.
  for (size_t i = 0; i < flat.size(); ++i) EXPECT_NEAR(raised[i].position.y, flat[i].position.y - 25, 0.01);
  label.ResetGlyphs();
  EXPECT_EQ(Drawn()[0].position, flat[0].position);
}

TEST_F(LabelTest, ColourLeavesTheOutlineAloneButFadesIt) {
  Spawn(R"({"Label": {"text": "a", "color": "#ff000033", "outline": 2, "outlineColor": "#ffffff"}})");
  // Colours are drawn multiplied by their alpha: white at 0x33 gives 0x33 in all four channels,
  // and red only in the first and last.
  EXPECT_THAT(Drawn().front().color, testing::ElementsAre(0x33, 0x33, 0x33, 0x33));
  EXPECT_THAT(Drawn().back().color, testing::ElementsAre(0x33, 0, 0, 0x33));
}

TEST_F(LabelTest, NamesItsFlaws) {
  auto fonts = std::make_unique<SquareFonts>();
  fonts->faces[Font::Default().faces[0].family].last = 0x7f;
  host.fonts = std::move(fonts);
  Label& label = Spawn(R"({"Label": {"fontSize": 30, "size": [100, 40]}})").Require<Label>();
  const auto flawOf = [&](std::string_view text) {
    label.SetText(text);
    return label.Flaw();
  };
  // At one em a letter, five letters of 30 need 150 units where there are 100. That much shrinking
  // is still accepted; nine letters need 270 and seventeen 510.
  EXPECT_EQ(flawOf("abcde"), "");
  EXPECT_THAT(flawOf("abcdefghi"), HasSubstr("shrank"));
  EXPECT_THAT(flawOf("abcdefghijklmnopq"), HasSubstr("overflows"));
  EXPECT_THAT(flawOf("a直"), HasSubstr("直"));
}

TEST_F(LabelTest, TextListShowsAWindowOnItsNewestEntries) {
  Node& node = Spawn(R"({"Label": {}, "TextList": {"visibleEntries": 2, "maxEntries": 3}})");
  for (const char* entry : {"a", "b", "c", "d"}) node.Require<TextList>().Add(entry);
  // Only three entries are kept, so a is gone and the window of two starts at b.
  EXPECT_EQ(node.Require<Label>().Text(), "b\nc");
  node.Require<TextList>().SetScrollValue(1);
  EXPECT_EQ(node.Require<Label>().Text(), "c\nd");
}

}  // namespace
}  // namespace velmorra
