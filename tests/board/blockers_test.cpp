/*
 * Tests how the blockers on the board answer hits, matches, keys and feeders. A test draws a board
 * as text with Play, hits or swaps cells, lets the board settle and compares its drawing with the
 * expected one. In these drawings a slash parts the rows, a plus joins what shares a cell, and a
 * number is mostly the layers left. Where chance decides an outcome, the test first writes the
 * item manager's table so that one result remains.
 */
#include "board/pieces/item_manager.h"
#include "support/board/board_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using BlockerTest = BoardTest;

TEST_F(BlockerTest, EachAnswersABurstOnOrBesideIt) {
  const struct {
    const char *what, *before, *after;
  } cases[] = {
      // The first cell is hit.
      {"bread beside", "r bread2", ". bread1"},
      {"last bread", "bread1 r", ". r"},
      {"ice beside", "r g+ice1", ". g"},
      {"ice on", "g+ice2 r", "g+ice1 r"},
      {"lolly beside", "r g+lolly1", ". g+lolly1"},
      {"lolly on", "g+lolly1 r", "g r"},
      {"wafer under and beside", "r+wafer2 g+wafer1", "wafer1 g+wafer1"},
      {"one layer a hit", "wafer1+bread1", "wafer1"},
      {"ice cream", "r cream2", ". cream1"},
      {"cracker of the colour", "r cracker1", ". ."},
      {"cracker of another", "b cracker1", ". cracker1"},
      {"cracker on", "cracker4", "."},
      {"donut and spiral, which spare their neighbours", "r D bread1 / S _ _", ". . bread1 / . _ _"},
      {"a donut shields its wafer", "D+wafer1", "wafer1"},
      {"jam stays", "r+jam", "jam"},
      {"food", "1", "1"},
      {"bottle", "r+bottle1", "r+bottle1"},
      {"ring", "ring1", "ring1"},
      {"walls", "r wall / source _", ". wall / source _"},
      {"a key takes a layer off every bottle", "rK _ g+bottle1 _ b+bottle2 yK", ". _ g _ b+bottle1 yK"},
      {"keys outlive no bottle", "rK _ g+bottle1 _ yK", ". _ g _ y"},
  };
  // In "r bread2" the hit bursts the red piece, and the bread beside it falls from 2 to 1. In the
  // second key case a bottle survives and the other key stays, while in the last one no bottle is
  // left and yK becomes y.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.before);
    Hit({0, 0});
    Settle();
    EXPECT_EQ(Drawing(), c.after);
  }
}

TEST_F(BlockerTest, APieceAndItsFloorShowOneScoreAndASecondBurstWearsTheFloor) {
  Play("r+wafer3");
  Hit({0, 0});
  Settle();
  // One text of 120 is expected, not one of 20 and one of 100.
  EXPECT_THAT(above.scoreTexts, ElementsAre(20 + 100));

  Play("r+wafer3");
  Hit({0, 0});
  // The board has not settled between the hits. The first bursts the piece and wears the wafer
  // from 3 to 2, the second takes it to 1.
  Hit({0, 0});
  Settle();
  EXPECT_EQ(Drawing(), "wafer1");
}

TEST_F(BlockerTest, AMatchSpreadsJam) {
  Play("r+jam r g / _ _ r");
  // The swap brings the lower red up and makes three in the top row. Jam lay under the first alone
  // and ends under all three.
  Swap({2, 1}, {2, 0});
  Settle();
  EXPECT_EQ(Drawing(), "jam jam jam / _ _ g");
}

TEST_F(BlockerTest, TwoKeysForTheLastLayerBothLand) {
  Play("rK _ g+bottle1 _ yK");
  Hit({0, 0});
  // The pause is short and without Settle, so the second key is hit while the first may still be
  // on its way.
  RunFor(0.5);
  Hit({4, 0});
  Settle();
  EXPECT_EQ(Drawing(), ". _ g _ .");
}

TEST_F(BlockerTest, ARingWithTwoFeedersTakesOnePiece) {
  Play("_ g / g ring1+fromUL");
  for (Point feeder : {Point{1, 0}, {0, 1}}) Cell(feeder).m_Item->SetColor(ColorType::RED);
  SpendMove();
  // The piece above goes into the ring and leaves its cell empty, while the one on the left stays.
  // The line piece may come out in either direction.
  EXPECT_THAT(Drawing(), testing::AnyOf("_ . / r r-", "_ . / r r|"));
  EXPECT_THAT(Board::m_ListRingPanel, testing::IsEmpty());
}

TEST_F(BlockerTest, ACakeBlastsAtItsEighthHit) {
  Play("cakeA3 cakeB3 / cakeC3 cakeD3");
  // A quarter takes two hits and no more.
  for (Point cell : {Point{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}}) {
    Hit(cell);
    Settle();
  }
  EXPECT_EQ(Drawing(), "cakeA cakeB / cakeC cakeD2");
  Hit({1, 1});
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("cake blast"));
  EXPECT_EQ(Drawing(), ". . / . .");
}

TEST_F(BlockerTest, AJewelTreeHarvestedByABoosterBurstsTheLinesItMakes) {
  Play("jewelA jewelB _ r g b / jewelC jewelD _ _ _ _", [](Stage& stage) {
    stage.JewelTreeItem.fill(ItemType::Chameleon);
    stage.JewelTreeItemColor.fill(ColorType::YELLOW);
    // The spare move is made of pieces that are no targets.
    std::fill(stage.items.end() - 4, stage.items.end(), ItemType::Key);
  });
  for (Point cell : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    // Checked before each hit, so the three pieces must last until the fourth quarter is hit.
    EXPECT_THAT(Drawing(), HasSubstr("r g b"));
    Hit(cell);
    Settle();
  }
  EXPECT_EQ(Drawing(), "jewelA jewelA _ . . . / jewelA jewelA _ _ _ _");
}

TEST_F(BlockerTest, AQuarterWithoutItsAnchorIsLeftOut) {
  Play("r cakeB3 jewelD");
  // Neither quarter has its A part, so both cells come out empty and each logs an error, while the
  // red piece stays.
  EXPECT_EQ(Drawing(), "r . .");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cake_B"), HasSubstr("JewelTree_D")));
}

TEST_F(BlockerTest, ACandyTreeLeavesWhatItsTableSays) {
  Play("tree2");
  S_TreeData& table = ItemManager::Instance->m_S_TreeData = {};
  // As the only weight in the emptied table, the donut is certain. InitTotal follows, since the
  // weights have changed.
  table.List_Prob[0][static_cast<int>(S_TreeItemType::Donut)] = 1;
  table.InitTotal();
  // The first hit takes the tree from 2 to 1, and the second leaves the donut in its place.
  for (const char* after : {"tree1", "D"}) {
    Hit({0, 0});
    Settle();
    EXPECT_EQ(Drawing(), after);
  }
}

TEST_F(BlockerTest, AMysteryPieceTurnsIntoWhatItsTableSays) {
  using enum MysteryItemType;
  // In the last row the table says bread, but the cell lies on a belt and a plain b is expected.
  const struct {
    MysteryItemType outcome;
    const char *before, *after;
  } cases[] = {
      {XLine, "bM", "b-"},        {Rainbow_Ice, "bM", "@+ice1"},           {Bread3, "bM", "bread3"},
      {TimeBomb, "bM", "bT"},     {Normal_Lolly, "bM", "b+lolly1"},        {Spiral, "bM", "S"},
      {IceCream, "bM", "cream1"}, {Bread3, "bM+beltSLR r+beltELR", "b r"},
  };
  for (const auto& c : cases) {
    Play(c.before);
    // Emptied for each case, so that the weight of the case before cannot be drawn.
    MysteryData& table = ItemManager::Instance->m_MysteryData = {};
    table.List_Prob[0][static_cast<int>(c.outcome)] = 1;
    table.InitTotal();
    Hit({0, 0});
    Settle();
    EXPECT_EQ(Drawing(), c.after);
  }
}

}  // namespace
}  // namespace velmorra
