/*
 * Shows what belts, bears, ice cream, bombs, chameleons and magic cells do once a move has been
 * spent. SpendMove uses up a move without a line having to be made, whereas Hit clears a cell
 * without starting these steps. The drawing before and after shows the step, and the goal counts
 * show what it was worth.
 */
#include "support/board/board_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ItemStepTest = BoardTest;

// A bear that no goal asks for turns into an ordinary piece, so the goal must stay open for the
// bears to act.
void WantBears(Stage& stage) { SetGoals(stage, {{MissionType::Bear, MissionKind::Bear, 5}}); }

TEST_F(ItemStepTest, ObstaclesActOnceAfterAMove) {
  // With r / gB / bB the upper bear changes places with the red, then the lower one does, which
  // leaves gB / bB / r. On a belt each piece moves on one cell and the last comes round to the
  // start.
  const struct {
    const char *what, *before, *after;
  } cases[] = {
      {"a belt", "r+beltSLR g+beltMLR bT+beltELR", "bT r g"},
      {"a belt with a gap", "r+beltSLR .+beltMLR b+beltELR", "b r ."},
      {"a loop", "r+beltMBR g+beltMLB / y+beltMRT b+beltMTL", "y r / b g"},
      {"ice cream", "cream2 r", "cream2 cream2"},
      {"its source", "source r", "source cream1"},
      {"but not onto a special piece or a belt", "r- source g+beltSLR b+beltELR", "r- source b g"},
      {"a bear jumps", "r / g / bB", "r / bB / g"},
      {"and escapes at the top", "bB / g", "b / g"},
      {"two bears", "r / gB / bB", "gB / bB / r"},
      {"at a warp's exit too", "r g+warpin1 / bB+warpout1 _", "r g / b _"},
      {"but not off a belt", "g+beltSLR bB+beltELR", "bB g"},
      {"across a hole", "r / _ / bB", "bB / _ / r"},
      {"not past a cage", "r+ice1 / bB", "r+ice1 / bB"},
      {"once against upward gravity", "bB+fromD / g+fromD", "g / bB"},
      {"and against leftward gravity", "bB+fromR g+fromR", "g bB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.before, [](Stage& stage) {
      WantBears(stage);
      // The holes beyond the drawing lead off the board the same way.
      for (int i = 0; i < MatchDefine::MaxX; ++i) {
        if (stage.DropDirs[0][0] == DROP_DIR::R) stage.DropDirs[i] = {DROP_DIR::R};
        if (stage.DropDirs[0][0] == DROP_DIR::D) stage.DropDirs[i * MatchDefine::MaxX] = {DROP_DIR::D};
      }
    });
    SpendMove();
    EXPECT_EQ(Drawing(), c.after);
    // A bear that escapes at the top does not count as a collected one.
    EXPECT_EQ(goals().List_MsInfo_PC[0].count, 5);
  }
}

TEST_F(ItemStepTest, ABoosterSetsOffNoItemStep) {
  Play("r+beltSLR g+beltELR _ b");
  Hit({3, 0});
  Settle();
  // A spent move would have turned this belt to g r.
  EXPECT_EQ(Drawing(), "r g _ .");
}

TEST_F(ItemStepTest, WhatABeltLinesUpBursts) {
  // The belt lifts the red into the top row, where it completes three reds, and brings the green
  // down.
  Play("r r g+beltEBT / _ _ r+beltSBT");
  SpendMove();
  EXPECT_EQ(Drawing(), ". . . / _ _ g");
}

TEST_F(ItemStepTest, ABrokenBeltIsLoggedAndStandsStill) {
  Play("r+beltSLR1 g+beltMLR1 / b+beltSLR2 y+beltELR2");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(0, 0) is broken")));
  SpendMove();
  // The first belt has no end and stays as r g; the second is whole and turns from b y to y b.
  EXPECT_EQ(Drawing(), "r g / y b");
}

TEST_F(ItemStepTest, ChameleonsAndMagicCellsTakeAnotherColour) {
  const struct {
    std::array<bool, 6> pool;
    const char* after;
  } cases[] = {{{true, true}, "yC _ y+magic D+magic"}, {{true}, "rC _ r+magic D+magic"}};
  for (const auto& c : cases) {
    Play("rC _ r+magic D+magic", [&](Stage& stage) { stage.appearColor = c.pool; });
    SpendMove();
    EXPECT_EQ(Drawing(), c.after);
  }
}

TEST_F(ItemStepTest, AHitKeepsIceCreamFromSpreadingAndASpreadRaisesItsGoal) {
  Play("cream3 r", [](Stage& stage) { SetGoals(stage, {{MissionType::IceCream, MissionKind::IceCream}}); });
  Hit({0, 0});
  Settle();
  SpendMove();
  EXPECT_EQ(Drawing(), "cream2 r");
  SpendMove();
  EXPECT_EQ(Drawing(), "cream2 cream2");
  // 3 at the start, less 1 for the hit, plus the 2 layers of the new piece.
  EXPECT_EQ(above.shownGoals[0].count, 4);
}

TEST_F(ItemStepTest, BearsAppearOnTheirMarkersAtTheirInterval) {
  Play("wall / r+den", [](Stage& stage) {
    WantBears(stage);
    stage.Bear_MaxExist = 1;
    stage.Bear_Interval = 2;
  });
  SpendMove();
  EXPECT_FALSE(Cell({0, 1}).Holds(ItemType::JellyBear));
  SpendMove();
  EXPECT_TRUE(Cell({0, 1}).Holds(ItemType::JellyBear));
}

TEST_F(ItemStepTest, BearsThatNoGoalWantsTurnIntoOrdinaryPieces) {
  Play("wall wall / rB gB", [](Stage& stage) {
    // The green goal stays open, so the stage goes on after the one wanted bear is gone.
    SetGoals(stage,
             {{MissionType::Bear, MissionKind::Bear, 1}, {MissionType::OrderN, MissionKind::Green, 1}});
  });
  Hit({0, 1});
  Settle();
  EXPECT_EQ(Drawing(), "wall wall / . g");
}

TEST_F(ItemStepTest, EachContinueRewindsTheBombsInItsOwnWay) {
  // Type 0 lifts the bomb to 5 turns but leaves 7 alone; types 5 and 6 set it to the moves left
  // after the continue; type 3 changes neither number.
  const struct {
    int type, moves, turns, movesAfter, turnsAfter;
  } cases[] = {{0, 0, 2, 5, 5}, {0, 0, 7, 5, 7}, {5, 7, 2, 7, 7}, {6, 2, 2, 7, 7}, {3, 2, 2, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Play("rT", [&](Stage& stage) { stage.TimeBomb_FirstCount = c.turns; });
    match().m_CSD.limit_Move = c.moves;
    goals().ContinueBonus(c.type);
    EXPECT_EQ(match().m_CSD.limit_Move, c.movesAfter);
    EXPECT_EQ(Cell({0, 0}).m_Item->m_Value, c.turnsAfter);
  }
}

TEST_F(ItemStepTest, ATimeBombFailsTheStageAndAContinueRewindsIt) {
  Play("rT", [](Stage& stage) {
    stage.TimeBomb_FirstCount = 2;
    // Two moves are left when the bomb goes off, so the failure is the bomb's.
    stage.limit_Move = 4;
  });
  SpendMove();
  EXPECT_FALSE(HasEnded());
  SpendMove();
  EXPECT_THAT(TakeCalls(), ElementsAre("explosion", "continue 5 after failure 1"));

  goals().ContinueBonus(above.continueType);
  Settle();
  EXPECT_FALSE(HasEnded());
  EXPECT_EQ(Cell({0, 0}).m_Item->m_Value, 5);
  EXPECT_EQ(above.shownMoves, 5);
}

}  // namespace
}  // namespace velmorra
