/*
 * Exercises the cell queries and the straight drop on small drawn boards. Play lays a drawing out
 * and settles it; cells are then compared by index, which is x + 9y, or the board is drawn again
 * as text.
 */
#include "support/board/board_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using CellTest = BoardTest;

std::vector<int> Indexes(const std::vector<Board*>& cells) {
  std::vector<int> indexes;
  for (const Board* bd : cells) indexes.push_back(bd->Index());
  return indexes;
}

TEST_F(CellTest, SquaresAndRunsStopAtTheEdge) {
  Play("r");
  Board& corner = Cell({0, 0});
  EXPECT_THAT(Indexes(corner.GetBoardAround(1, true)), ElementsAre(1, 9, 10));
  // The square is cells 0, 1, 9 and 10; the result is the ring round it, cut off at the board's
  // edge.
  EXPECT_THAT(Indexes(corner.GetBoardAround2X2(1, true)), ElementsAre(2, 11, 18, 19, 20));
  EXPECT_THAT(Indexes(corner.GetBoardDir(SQR_DIR::RIGHT, 3)), ElementsAre(0, 1, 2));
  EXPECT_THAT(Indexes(corner.GetBoardDir(SQR_DIR::TOP, 0)), ElementsAre(0));
}

TEST_F(CellTest, ASquareOfOneColourIsFoundWithWhatAdjoinsIt) {
  Play("r r g / r r b / r+ice1 y y");
  EXPECT_THAT(Indexes(Cell({1, 0}).Find2X2Match()), UnorderedElementsAre(0, 1, 9, 10, 18));
  EXPECT_THAT(Cell({1, 2}).Find2X2Match(), IsEmpty());
}

TEST_F(CellTest, TheStraightPassFillsAColumnAcrossItsHoles) {
  // No chain of the stage's own gravity runs through the first column.
  Play("r y+list / _ _ / . _");
  // The stage's list leaves the first column out, so the red stays up until DropItemRow pulls it
  // past the hole.
  ASSERT_EQ(Drawing(), "r y / _ _ / . _");
  match().DropStartSetting();
  ASSERT_THAT(match().m_ListDropStart, testing::Contains(&Cell({0, 2})));
  Cell({0, 2}).DropItemRow(nullptr);
  EXPECT_EQ(Drawing(), ". y / _ _ / r _");
}

}  // namespace
}  // namespace velmorra
