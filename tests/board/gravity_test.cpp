/*
 * Lets drawn boards settle and compares what comes to rest where. In a drawing "/" ends a row, "."
 * is an empty cell, "_" a hole, and "+from" names the side from which a cell takes its piece.
 * Without a spawn line or a creator nothing new comes in, so gaps stay visible in the result. The
 * gate tests spend a move, clear pieces and then settle, because a gate counts moves before it
 * releases anything.
 */
#include "board/display/gravity_displayer.h"
#include "board/pieces/obstacle_items.h"
#include "core/base/parse.h"
#include "support/board/board_fixture.h"
#include "support/board/plain_special.h"

namespace velmorra {
namespace {

using GravityTest = BoardTest;

// The pool holds its first colour alone, so the ordinary pieces that come in are red and a result
// depends on places, not on chance.
void OnlyRedSpawns(Stage& stage) {
  stage.defaultSpawnLine.fill(true);
  stage.defaultSpawnLineY->back() = false;
  stage.appearColor = {true};
}

TEST_F(GravityTest, PiecesFindTheirWayDown) {
  // In the plain warp row the green goes first, from the entry at the bottom left to the exit at
  // the top right and down one; the red follows and stops at the exit.
  const struct {
    const char *what, *before, *after;
  } cases[] = {
      {"down", "r / g / . / .", ". / . / r / g"},
      {"up", ".+fromD / r+fromD / g+fromD", "r / g / ."},
      {"right", "r+fromL g+fromL .+fromL", ". r g"},
      {"left", ".+fromR r+fromR g+fromR", "r g ."},
      {"round a corner", "r _ / g .+fromL", ". _ / r g"},
      {"across holes", "r / _ / _ / .", ". / _ / _ / r"},
      {"not out of a cage", "r / g+lolly1 / .", "r / g+lolly1 / ."},
      {"sideways under a wall", "r wall / g .", ". wall / g r"},
      {"straight down before sideways", "r wall / . .", ". wall / r ."},
      {"from either of two sides", "_ . / r .+fromUL", "_ . / . r"},
      {"through a warp", "r _ .+warpout1 / g+warpin1 _ .", ". _ r / . _ g"},
      {"whichever way the hole behind the exit faces", "r _ .+fromD / g+warpin1 _ .+fromD+warpout1",
       ". _ g / . _ r"},
      {"only into the chains that the stage names", "r g / .+list .", ". g / r ."},
      {"holes that face each other", "_+fromD / _+fromU / .", "_ / _ / ."},
      {"a warp loop, once", "r+warpout1 / . / .+warpin1", ". / . / r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Play(c.before);
    EXPECT_EQ(Drawing(), c.after);
  }
}

TEST_F(GravityTest, ACircleOfDirectionsComesToRest) {
  // The four cells feed one another in a ring with one gap, so the pieces could circle without
  // end. The test asks only that the turn comes back, not where they stop.
  Play("r+fromD+list g+fromL / .+fromR b+fromU");
  EXPECT_TRUE(match().IsWaitingForPlayer());
}

TEST_F(GravityTest, OnlySpawnLinesAndCreatorsRefill) {
  Play(". . wall feeder mkspiral / . . _ . .", [](Stage& stage) {
    OnlyRedSpawns(stage);
    stage.defaultSpawnLine[1] = stage.defaultSpawnLine[4] = false;
    stage.Spiral_MaxExist = stage.Spiral_SpawnCnt = 1;
  });
  EXPECT_EQ(Drawing(), "r . wall feeder mkspiral / r r _ r S");
}

TEST_F(GravityTest, EachCreatorMakesItsKindsInOrderAndThenOrdinaryPieces) {
  using enum PanelType;
  const std::pair<PanelType, const char*> cases[] = {
      {Creator_Food, "1 r r"},        {Creator_Sprial, "S r r"},         {Creator_TimeBomb, "rT r r"},
      {Creator_Food_Sprial, "1 S r"}, {Creator_Food_TimeBomb, "1 rT r"}, {Creator_Sprial_TimeBomb, "S rT r"},
      {Creator_Key, "rK r r"},        {Creator_Key_Food, "rK 1 r"},      {Creator_Key_TimeBomb, "rK rT r"},
  };
  for (const auto& [creator, made] : cases) {
    // Each row is fed once, top row first. No column is a spawn line.
    Play("mkfood .+fromL / _ _ / mkfood .+fromL / _ _ / mkfood .+fromL / _ g+bottle1", [&](Stage& stage) {
      // The drawn food creator only marks the place; its kind is swapped for the one under test.
      for (int y : {0, 2, 4}) stage.panels[MatchDefine::MaxX * y].listinfo.back().paneltype = creator;
      SetGoals(stage, {{MissionType::Food, MissionKind::StrawberryCake, 1}});
      stage.appearColor = {true};
      // With at most one of each special kind, the lower rows show what a creator makes once a
      // kind is used up.
      stage.food_MaxExist = stage.Spiral_MaxExist = stage.TimeBomb_MaxExist = stage.Key_MaxExist = 1;
      stage.food_SpawnCnt = stage.Spiral_MinExist = stage.TimeBomb_MinExist = stage.Key_MinExist = 1;
    });
    const std::string drawing = Drawing();
    const auto words = Split(drawing, ' ');
    // A drawn row is two words and a slash, and the fed rows lie two apart, so their second cells
    // are words 1, 7 and 13.
    EXPECT_EQ(fmt::format("{} {} {}", words[1], words[7], words[13]), made) << NameOf(creator);
  }
}

TEST_F(GravityTest, ATutorialSeedsTheFirstColours) {
  Play("o / p / o", OnlyRedSpawns);
  Board::isTutorialSeed = true;
  Board::List_Seed = {ColorType::BLUE, ColorType::GREEN};
  for (int y : {0, 1, 2}) Hit({0, y});
  Settle();
  // The first seed falls to the bottom. With both used, the third piece comes from the pool and
  // the seeding turns itself off.
  EXPECT_EQ(Drawing(), "r / g / b");
  EXPECT_FALSE(Board::isTutorialSeed);
}

TEST_F(GravityTest, AGateKeepsItsIntervalAndItsLimits) {
  Play("r _ r _ r _ r", [](Stage& stage) {
    OnlyRedSpawns(stage);
    stage.DonutSpawnLine.fill(true);
    stage.Donut_Interval = 2;
    stage.Donut_MinExist = 2;
    stage.Donut_MaxExist = 3;
    stage.Donut_SpawnCnt = 1;
  });
  std::vector<int> donuts;
  for (int move = 0; move < 6; ++move) {
    SpendMove();
    for (int x : {0, 2, 4, 6}) {
      // A donut is spared, since a hit would lower the count under test.
      if (!Cell({x, 0}).Holds(ItemType::Donut)) Hit({x, 0});
    }
    Settle();
    donuts.push_back(DonutItem::m_Count);
  }
  // Up to the minimum at once, then one at a time up to the maximum.
  EXPECT_THAT(donuts, testing::ElementsAre(0, 2, 2, 3, 3, 3));
}

TEST_F(GravityTest, TheChameleonGateCountsOnIntoTheNextStageAndTheDonutGateStartsAgain) {
  const auto gates = [](Stage& stage) {
    OnlyRedSpawns(stage);
    stage.DonutSpawnLine[0] = stage.ChameleonSpawnLine[2] = true;
    stage.Donut_Interval = stage.Chameleon_Interval = 2;
    stage.Donut_MaxExist = stage.Donut_SpawnCnt = stage.Chameleon_MaxExist = stage.Chameleon_SpawnCnt = 1;
  };
  // One move per stage is half the interval. The second stage makes the chameleon because its gate
  // carries over, 1 + 1 = 2, while the donut gate is back at one.
  for (const char* after : {"r _ r", "r _ rC"}) {
    Play("g _ g", gates);
    SpendMove();
    for (int x : {0, 2}) Hit({x, 0});
    Settle();
    EXPECT_EQ(Drawing(), after);
  }
}

TEST_F(GravityTest, AWarpKeepsABombsTurnsAndAMonstersMeal) {
  Play("gJ _ .+warpout1 / rT _ . / b+warpin1 _ y+lolly1 / _ _ _", [](Stage& stage) {
    // Pieces on the exit and below it hold the warp shut while Play settles, until the hits open
    // it.
    stage.items[2] = stage.items[2 + 9] = ItemType::Normal;
    stage.colors[2] = stage.colors[2 + 9] = ColorType::ORANGE;
  });
  SpendMove();
  Cell({0, 0}).m_Item->EatCount();
  for (Point cell : {Point{0, 2}, {2, 0}, {2, 1}}) Hit(cell);
  Settle();
  ASSERT_EQ(Drawing(), ". _ gJ / . _ rT / . _ y+lolly1 / _ _ _");
  EXPECT_EQ(dynamic_cast<PlainSpecial&>(*Cell({2, 0}).m_Item).eaten, 1);
  EXPECT_EQ(Cell({2, 1}).m_Item->m_Value, 14);
}

TEST_F(GravityTest, AFallOfAPieceThatIsPutAwayFreesItsCell) {
  Play("r");
  Board& cell = Cell({0, 0});
  cell.m_Item->Destroy();
  cell.ItemDropAnim(false, false);
  EXPECT_FALSE(cell.IsBusy());
}

TEST_F(GravityTest, ArrowsRunAlongTheFlowAndFadeOnAPress) {
  const auto arrowOn = [](Point cell) { return Cell(cell).Child("Arrow").IsShown(); };
  Play("r+fromL g+fromL b+fromL");
  RunFor(0.1);
  EXPECT_TRUE(arrowOn({0, 0}));
  EXPECT_FALSE(arrowOn({2, 0}));
  RunFor(0.3);
  EXPECT_TRUE(arrowOn({2, 0}));
  EXPECT_FALSE(GravityDisplayer::useDefaultGravity);

  TapCell({0, 0});
  RunFor(0.35);
  EXPECT_FALSE(arrowOn({2, 0}));
}

}  // namespace
}  // namespace velmorra
