/*
 * Makes swaps on drawn boards and compares the settled result, the moves spent and the score. Swap
 * only begins a slide, so Settle must run before the board is read; bursts, falls and further
 * waves take place during it. Special pieces show in the drawings as a mark after the colour, such
 * as r| or r*.
 */
#include "board/pieces/item_manager.h"
#include "support/board/board_fixture.h"
#include "support/board/plain_special.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SwapTest = BoardTest;

TEST_F(SwapTest, EachShapeEarnsItsPiece) {
  // The earned piece forms where the moved one landed: four reds in a row with the swap at (2, 1)
  // leave r| there. A mystery piece on that cell passes it to a neighbour, here (1, 1).
  const struct {
    const char *what, *before;
    Point from, to;
    const char* after;
  } cases[] = {
      {"three", "r r g / b y r", {2, 1}, {2, 0}, ". . . / b y g"},
      {"four in a row", "b y r b / r r g r", {2, 0}, {2, 1}, ". . g . / b y r| b"},
      {"four in a column", "r _ / r _ / g r / r b", {1, 2}, {0, 2}, ". _ / . _ / . g / r- b"},
      {"five", "_ _ r _ _ / r r g r r", {2, 0}, {2, 1}, "_ _ g _ _ / . . @ . ."},
      {"an L", "_ r _ _ / _ r _ _ / r g r r", {0, 2}, {1, 2}, "_ . _ _ / _ . _ _ / g r* . ."},
      {"a T", "_ r _ / _ r _ / r g r / _ r _", {1, 3}, {1, 2}, "_ . _ / _ . _ / . rx . / _ g _"},
      {"a mystery piece passes it on", "_ _ rM _ / r r g r", {2, 0}, {2, 1}, "_ _ g _ / . r| r ."},
      {"three monsters, once", "rJ rJ rJ g / _ _ _ r", {3, 1}, {3, 0}, "rJ rJ rJ . / _ _ _ g"},
      {"no line", "r b g / b y r", {2, 1}, {2, 0}, "r b g / b y r"},
      {"a caged piece", "r r g+lolly1 / b y r", {2, 1}, {2, 0}, "r r g+lolly1 / b y r"},
      {"not neighbours", "r r g _ / _ _ _ r", {3, 1}, {2, 0}, "r r g _ / _ _ _ r"},
      {"a combination", "r- b*", {0, 0}, {1, 0}, ". ."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.before);
    // With no weights, a mystery piece turns into an ordinary one.
    (ItemManager::Instance->m_MysteryData = {}).InitTotal();
    Swap(c.from, c.to);
    Settle();
    EXPECT_EQ(Drawing(), c.after);
    // A refused swap leaves the drawing as it was and costs nothing; a played one takes 1 of 30.
    EXPECT_EQ(above.shownMoves, Drawing() == c.before ? 30 : 29);
  }
}

TEST_F(SwapTest, AnLWhoseEndChangedIsOnlyALine) {
  Play("g _ _ / r _ _ / r r g / _ _ r");
  // The colour is set on the piece itself, and the burst still takes just the row of three. The
  // two reds above fall by one and nothing is earned.
  Cell({0, 0}).m_Item->SetColor(ColorType::RED);
  Swap({2, 3}, {2, 2});
  Settle();
  EXPECT_EQ(Drawing(), ". _ _ / r _ _ / r . . / _ _ g");
}

TEST_F(SwapTest, EveryWaveRaisesTheScoreAndThreeArePraised) {
  // The reds go, then the greens meet, then the blues.
  Play("b _ / b _ / g _ / g _ / r _ / r _ / y r / g _ / b _ _ _ _ p p o p");
  Swap({1, 6}, {0, 6});
  Settle();
  // Three pieces at 20 points in each wave, times the wave's number: 60 + 120 + 180 = 360.
  EXPECT_EQ(match().GameScore, 3 * 20 * (1 + 2 + 3));
  EXPECT_THAT(TakeCalls(), ElementsAre("praise 4"));
  EXPECT_EQ(match().ComboCnt, 1);
}

TEST_F(SwapTest, ASecondGestureDuringTheSlideIsIgnored) {
  Play("r r g / b b r / y y b");
  Swap({2, 1}, {2, 0});
  // Taken up, this would have lined up three blues in the second row.
  Swap({2, 2}, {2, 1});
  Settle();
  EXPECT_EQ(Drawing(), ". . . / b b g / y y b");
  EXPECT_EQ(above.shownMoves, 29);
}

TEST_F(SwapTest, ABusyCellIsRefused) {
  Play("r r g / b y r");
  for (bool Board::*flag : {&Board::m_ItemBrusting, &Board::m_DropAnim}) {
    Cell({2, 0}).*flag = true;
    match().Switching(Cell({2, 1}).m_Item, Cell({2, 0}).m_Item);
    EXPECT_FALSE(match().isSwitching);
    // Cleared again, so that the next round is refused for its own flag alone.
    Cell({2, 0}).*flag = false;
  }
}

TEST_F(SwapTest, ARefusedBurstForgetsWhatItWouldHaveEarned) {
  // The caged piece is the one that is tested when its ice breaks.
  Play("r r r+lolly1+ice1 r");
  Hit({2, 0});
  Settle();
  // Four reds would earn a piece here, but the cage took the burst. The second hit must clear a
  // plain red, with nothing earned left over.
  ASSERT_EQ(Drawing(), ". . r .");
  Hit({2, 0});
  Settle();
  EXPECT_EQ(Drawing(), ". . . .");
}

TEST_F(SwapTest, AHungryMonsterEatsTheMatchAndStays) {
  Play("rJ r g / _ _ r");
  Swap({2, 1}, {2, 0});
  Settle();
  EXPECT_EQ(Drawing(), "rJ . . / _ _ g");
  EXPECT_EQ(dynamic_cast<PlainSpecial&>(*Cell({0, 0}).m_Item).eaten, 2);
}

TEST_F(SwapTest, TheTurnWaitsForAMealOfMysteryPieces) {
  Play("rJ rM g / _ _ rM");
  MysteryData& table = ItemManager::Instance->m_MysteryData = {};
  // With a single weight in the table the outcome is certain.
  table.List_Prob[0][static_cast<int>(MysteryItemType::Bread1)] = 1;
  table.InitTotal();
  Swap({2, 1}, {2, 0});
  Settle();
  EXPECT_EQ(Drawing(), "rJ bread1 bread1 / _ _ g");
}

TEST_F(SwapTest, APressGoesWhereTheTouchStateSends) {
  Play("r r g / bread1 y r");
  TapCell({0, 1});
  match().SetTouchState(TouchState::NotTouch);
  Swap({2, 1}, {2, 0});
  match().SetTouchState(TouchState::Switching);
  match().HoldInput();
  Swap({2, 1}, {2, 0});
  match().ReleaseInput();
  // A tap on bread, a swap in NotTouch and a swap under HoldInput all come to nothing.
  EXPECT_FALSE(match().isSwitching);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  match().SetTouchState(TouchState::CashItemUse);
  TapCell({0, 1});
  TapCell({1, 0});
  match().SetTouchState(TouchState::JellyMonDrop);
  TapCell({2, 1});
  EXPECT_THAT(TakeCalls(), ElementsAre("booster 0 1", "booster 1 0", "monster 2 1"));
}

}  // namespace
}  // namespace velmorra
