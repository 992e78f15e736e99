/*
 * Paints cells with palette entries and checks what each cell then holds. Strokes change the stage
 * in the editor, and the tests compare that stage, the saved file or the labels with the expected
 * layers and piece. The rules at stake are which layers may share a cell, what the right button
 * leaves behind, and how a group of entries folds and remembers its choice. The last test asks
 * whether the palette can offer each kind of piece and panel at all.
 */
#include "board/blockers/panel_manager.h"
#include "board/pieces/item.h"
#include "editor/palette/comp_manager.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/editor/editor_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST_F(EditorTest, LayersStayConsistent) {
  struct Case {
    /// Each is applied to the cell in turn; with the right button after a '!'.
    std::vector<std::string> entries;
    std::string_view cell;
  };
  // The right button does not need the matching entry: with Ring-2 selected it takes away a bread
  // block, and the jam underneath stays. Some entries clear what was there, as Creator_Empty-1
  // does with jam, and a cell freed of its blocker gets a random normal piece again.
  const Case kCases[] = {
      {{"FoodArrive--1", "Ice_Cage-2", "Wafer_floor-3", "Key-BLUE"},
       "Default_Full--1 Wafer_floor-3 Ice_Cage-2 FoodArrive--1 Key-BLUE"},
      {{"Default_Empty--1", "Fixed_Block-1"}, "Default_Full--1 Fixed_Block-1 None-None"},
      {{"Fixed_Block-1", "Jam-1", "Donut-None"}, "Default_Full--1 Fixed_Block-1 None-None"},
      {{"Jam-1", "Bread_Block-4"}, "Default_Full--1 Jam-1 Bread_Block-4 None-None"},
      {{"Jam-1", "Bread_Block-4", "!Ring-2"}, "Default_Full--1 Jam-1 Normal-Rnd"},
      {{"Wafer_floor-1", "MagicColor-1"}, "Default_Full--1 MagicColor-1 Normal-Rnd"},
      {{"Jam-1", "Ice_Cage-1", "Warp_In--1", "Cake_B-3"}, "Default_Full--1 Jam-1 Cake_B-3 None-None"},
      {{"Jam-1", "Ice_Cage-1", "JewelTree_D-1"}, "Default_Full--1 JewelTree_D-1 None-None"},
      {{"Cracker-7", "Warp_In--1", "Creator_Key-1"}, "Default_Full--1 Creator_Key-1 None-None"},
      {{"Jam-1", "Creator_Empty-1"}, "Creator_Empty-1 None-None"},
      {{"Creator_Empty-1", "!Creator_Empty-1"}, "Default_Full--1 Normal-Rnd"},
      {{"Jam-1", "Default_Default--1"}, "Default_Default--1 None-None"},
      {{"Jam-1", "!Default_Full--1"}, "Default_Empty--1 None-None"},
      {{"Default_Empty--1", "!Default_Empty--1"}, "Default_Full--1 Normal-Rnd"},
      {{"Bottle_Cage-3", "Spiral-None", "!Lolly_Cage-1"}, "Default_Full--1 Spiral-None"},
      {{"Ghost-None", "!Bomb-RED"}, "Default_Full--1 Normal-Rnd"},
  };
  Launch();
  // Case n is drawn on cell n and checked at once, before a later case can reach it: a cake covers
  // neighbouring cells too.
  int cell = 0;
  for (const auto& [entries, expected] : kCases) {
    for (const std::string& entry : entries) {
      const bool removes = entry.starts_with('!');
      // The flag counts as 0 or 1 here, so just the leading '!' is cut off.
      Pick(entry.substr(removes));
      Stroke({cell}, removes ? PointerButton::Right : PointerButton::Left);
    }
    EXPECT_EQ(Cell(Edited(), cell), expected) << "case " << cell;
    ++cell;
  }
}

TEST_F(EditorTest, DraggingPaintsAndErasesAndTheSummaryFollows) {
  Launch();
  const Label& summary = EditorManager::Instance->Child<Label>("TextInfo");
  EXPECT_EQ(summary.Text(), "");
  Pick("Fixed_Block-1");
  // Moving straight from 0 to 4 must also paint 1, 2 and 3, which gives the five blocks in the
  // summary.
  Stroke({0, 4});
  Pick("Spiral-None");
  Stroke({9, 13});
  // With Control held, the right button leaves the cell with no piece, where it would otherwise
  // put back a random one. Cells 12 and 13 lose their spirals, so 3 of 5 remain.
  HoldControl(true);
  Stroke({12, 13}, PointerButton::Right);
  EXPECT_EQ(summary.Text(), "Spiral\n<color=yellow>3</color>\nFixed_Block\n<color=yellow>5</color>\n");
  EXPECT_EQ(Cell(Edited(), 13), "Default_Full--1 None-None");

  Pick("Focus-Mark");
  // The stroke passes cells 21 and 20 again on its way back; a mark must be neither doubled nor
  // taken off by that. Removing 21 then leaves 20 and 22.
  Stroke({20, 22, 20});
  Stroke({21}, PointerButton::Right);
  EXPECT_THAT(Save().focus, ElementsAre(20, 22));
}

TEST_F(EditorTest, ArrowsAddUpAndEveryChangeIsWrittenBack) {
  using enum DROP_DIR;
  Launch();
  for (const auto* entry : {"Drop-L", "Drop-D"}) {
    Pick(entry);
    Stroke({0, 2});
  }
  // The right button clears the L arrows as well, although Drop-D is selected, and leaves just U.
  Stroke({1, 2}, PointerButton::Right);
  Pick("Drop-List");
  Stroke({2});

  const Stage saved = Save();
  // L was drawn before D, so the saved order is not the order of drawing.
  EXPECT_THAT(saved.DropDirs[0], ElementsAre(D, U, L));
  EXPECT_THAT(saved.DropDirs[1], ElementsAre(U));
  EXPECT_THAT(saved.DropDirs[2], ElementsAre(U, List));
}

TEST_F(EditorTest, AGroupFoldsOutAndTakesTheChosenFace) {
  Launch();
  const auto& bread = EditorManager::Instance->Child<CompManager>("Bread");
  const auto& wall = EditorManager::Instance->Child<CompManager>("Wall");
  // Folding out the second group folds the first one in.
  Play("right-tap EditorMode/Wall\nright-tap EditorMode/Bread");
  EXPECT_FALSE(wall.m_ShowExtention);
  EXPECT_EQ(bread.m_Extension->Require<Sprite>().size, Vec2(300, 60));
  Play("right-tap EditorMode/Bread\nexpect buttons lacks EditorMode/Bread_Block-2");

  // Choosing an entry folds the group in and gives it the entry's picture, which later taps on the
  // group select again.
  Pick("Bread_Block-2");
  EXPECT_THAT(Buttons(), Not(Contains("EditorMode/Bread_Block-2")));
  EXPECT_EQ(bread.m_ToggleImage->picture->name, "board/bread_2");
  // Coming back from another group keeps strength 2, and a second tap on a selected group must not
  // switch it off.
  Play("tap EditorMode/Wall\ntap EditorMode/Bread\ntap EditorMode/Bread");
  EXPECT_TRUE(bread.m_Toggle->IsOn() && !wall.m_Toggle->IsOn());
  EXPECT_EQ(EditorManager::Instance->SelectComp()->Caption(), "Bread_Block (strength 2)");
}

TEST_F(EditorTest, ThePaletteOffersEveryKindWithinReach) {
  Launch();
  for (const ItemType type : ValuesOf<ItemType>()) {
    if (type == ItemType::None || type == ItemType::CondItem_Last) continue;
    for (const ColorType color : ValuesOf<ColorType>()) {
      // Coloured kinds are looked up in each colour but None, and colourless kinds in None alone.
      if (HasColor(type) == (color == ColorType::None)) continue;
      EXPECT_TRUE(CompManager::GetItemComp(type, color)) << NameOf(type) << ' ' << NameOf(color);
    }
  }
  for (const PanelType type : ValuesOf<PanelType>()) {
    // These panels are listed under strength -1, so they are looked up once, however many pictures
    // they have.
    const bool neverHit =
        type >= PanelType::Default_Full || type <= PanelType::Warp_In || type == PanelType::ConveyerBelt;
    const auto looks = std::ssize(PanelManager::Instance->GetPanelInfo(type)->List_Sprite);
    // Other panels have a picture per strength: four pictures mean strengths 1 to 4. A panel
    // without pictures still needs its entry for strength 1.
    const auto strongest = neverHit ? 1 : std::max<ptrdiff_t>(looks, 1);
    for (int defence = 1; defence <= strongest; ++defence) {
      EXPECT_TRUE(CompManager::GetPanelComp(type, neverHit ? -1 : defence, 0))
          << NameOf(type) << ' ' << defence;
    }
  }
  for (const CompManager* group : EditorManager::Instance->node().GetAllInChildren<CompManager>()) {
    // The first and last entries lie at the ends of the folded-out strip; if both can be tapped,
    // the strip is within reach.
    for (const Node* entry :
         {group->m_Extension->Children().front().get(), group->m_Extension->Children().back().get()}) {
      Pick(entry->name);
      EXPECT_EQ(&EditorManager::Instance->SelectComp()->node(), entry);
    }
    EXPECT_EQ(EditorManager::Instance->Child<Label>("Guide/Hint").Flaw(), "") << group->hint;
  }
}

}  // namespace
}  // namespace velmorra
