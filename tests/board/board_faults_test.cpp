/*
 * Checks that FindBoardFaults reports damage done on purpose. Each case draws a fresh board with
 * one red piece and an empty cell, damages it through the first cell and looks for certain words
 * among the reports. Other reports may stand beside the expected one.
 */
#include "board/board_faults.h"

#include "support/board/board_fixture.h"

namespace velmorra {
namespace {

using BoardFaultsTest = BoardTest;

TEST_F(BoardFaultsTest, EachKindOfDamageIsFound) {
  // The lambdas capture nothing, which lets them convert to this plain function pointer.
  const struct {
    void (*damage)(Board&);
    const char* report;
  } cases[] = {
      {[](Board& bd) { bd.m_DropAnim = true; }, "is busy"},
      {[](Board& bd) { bd.m_Item->SetVisible(false); }, "hidden"},
      {[](Board& bd) { bd.m_Item->node().localPosition.x += 0.1f; }, "stands elsewhere"},
      {[](Board& bd) { bd.Right()->m_Item = bd.m_Item; }, "another cell owns"},
      {[](Board& bd) { bd.CreateItem(ItemType::Normal, ColorType::RED); }, "belongs to no cell"},
      {[](Board& bd) { bd.CreateItem(ItemType::Donut, ColorType::None); },
       "Donut: 1 counted, 0 on the board"},
  };
  for (const auto& c : cases) {
    Play("r .");
    c.damage(Cell({0, 0}));
    EXPECT_THAT(FindBoardFaults(), testing::Contains(testing::HasSubstr(c.report)));
  }
}

}  // namespace
}  // namespace velmorra
