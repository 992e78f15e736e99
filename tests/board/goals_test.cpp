/*
 * Follows goals from their starting count to their clear. SetGoals puts them into a stage before
 * play, Hit and Swap remove pieces, and Settle lets the results arrive in goals(). The numbers
 * shown above the board may lag behind those, so the two are read at different times.
 */
#include "board/pieces/obstacle_items.h"
#include "support/board/board_fixture.h"

namespace velmorra {
namespace {

using GoalTest = BoardTest;

// The stage asks for 9 in each row of the table, but a kind that is counted from the layout
// replaces that: bread2 and bread3 give 2 + 3 = 5, whereas cracker4 and cracker6 count as 2
// pieces.
TEST_F(GoalTest, EachKindCountsWhatTheLayoutHoldsAndWhatAHitTakes) {
  using enum MissionKind;
  constexpr int kFromFile = 9;
  const struct {
    MissionType type;
    MissionKind kind;
    const char* drawing;
    int atStart;
  } cases[] = {
      {MissionType::OrderN, Green, "g", kFromFile},
      {MissionType::OrderN, Donut, "D", kFromFile},
      {MissionType::OrderN, Spiral, "S", kFromFile},
      {MissionType::OrderN, Bread, "bread2 bread3", 5},
      {MissionType::OrderN, LollyCage, "r+lolly2 g+ice3", 2},
      {MissionType::OrderN, IceCage, "g+ice3 r+lolly2", 3},
      {MissionType::OrderN, Cracker, "cracker4 cracker6", 2},
      {MissionType::OrderN, Bottle, "rK g+bottle3", 3},
      {MissionType::OrderN, S_Tree, "tree4", 4},
      {MissionType::OrderS, TimeBomb, "rT gT", 2},
      {MissionType::Wafer, Wafer, "r+wafer2 g+wafer1", 3},
      {MissionType::Food, Parfait, "_ / 4 / r+exit", kFromFile},
      {MissionType::Bear, Bear, "rB", kFromFile},
      {MissionType::IceCream, IceCream, "cream2 cream1", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NameOf(c.kind));
    Play(c.drawing, [&](Stage& stage) { SetGoals(stage, {{c.type, c.kind, kFromFile}}); });
    EXPECT_EQ(above.shownGoals.at(0).count, c.atStart);
    // This is the bottom of the first column. In the Parfait row it clears the red on the exit, so
    // the food above can drop and leave.
    Hit({0, SizeOf(c.drawing).y - 1});
    Settle();
    EXPECT_EQ(goals().List_MsInfo_PC[0].count, c.atStart - 1);
    RunFor(FakeBoardPorts::kIconFlightSeconds);
    EXPECT_EQ(above.shownGoals[0].count, c.atStart - 1);
  }
}

TEST_F(GoalTest, EachColourAndFoodCountsForItsOwnGoal) {
  using enum MissionKind;
  const std::tuple<const char*, MissionKind, MissionKind> cases[] = {
      {"1 / r+exit", Red, StrawberryCake}, {"2 / y+exit", Yellow, ChocolatePiece},
      {"3 / g+exit", Green, MintCake},     {"4 / b+exit", Blue, Parfait},
      {"5 / p+exit", Purple, WhiteCake},   {"6 / o+exit", Orange, Hamburger}};
  for (const auto& [drawing, color, food] : cases) {
    Play(drawing, [&](Stage& stage) {
      SetGoals(stage, {{MissionType::OrderN, color, 1}, {MissionType::Food, food, 1}});
    });
    Hit({0, 1});
    EXPECT_TRUE(RunUntil([] { return goals().CheckMissionClear(); })) << drawing;
  }
}

TEST_F(GoalTest, JamIsWantedOnEveryCellThatCanTakeIt) {
  // Play adds a spare move outside the drawing, and its four cells take jam as well.
  constexpr int kSpareCells = 4;
  Play("r+jam r g / wall bread1 r / b+magic _ _", [](Stage& stage) {
    SetGoals(stage, {{MissionType::Jam, MissionKind::Jam}});
  });
  EXPECT_EQ(goals().Jam_RemainCnt, 4 + kSpareCells);
  // The line covers three cells of the top row. One has jam already and spreads it, so the need
  // falls by 2, not 3.
  Swap({2, 1}, {2, 0});
  Settle();
  EXPECT_EQ(above.shownGoals[0].count, 2 + kSpareCells);
}

TEST_F(GoalTest, TwoGoalsOfAKindFillInOrderAndAReplacedPieceCounts) {
  Play("r g r", [](Stage& stage) {
    SetGoals(stage, {{MissionType::OrderN, MissionKind::Red, 1}, {MissionType::OrderN, MissionKind::Red, 5}});
  });
  Hit({0, 0});
  // GenItem overwrites a red. The first red goal is already full, so this one lowers the second
  // from 5 to 4.
  Cell({2, 0}).GenItem(ItemType::Key, ColorType::BLUE);
  Settle();
  EXPECT_EQ(goals().List_MsInfo_PC[0].count, 0);
  EXPECT_EQ(goals().List_MsInfo_PC[1].count, 4);
}

TEST_F(GoalTest, FoodComesAtItsIntervalAndNoMoreThanTheGoalNeeds) {
  Play("1 _ r _ r _ r", [](Stage& stage) {
    SetGoals(stage, {{MissionType::Food, MissionKind::StrawberryCake, 3}});
    stage.defaultSpawnLine = stage.foodSpawnLine = Filled<9>(true);
    stage.defaultSpawnLineY->back() = false;
    stage.food_MaxExist = 9;
    stage.food_Interval = 2;
    stage.food_SpawnCnt = 1;
  });
  std::vector<int> foods;
  for (int move = 0; move < 6; ++move) {
    SpendMove();
    for (int x : {2, 4, 6}) Hit({x, 0});
    Settle();
    foods.push_back(FoodItem::m_Count);
  }
  // One food more at each second move, starting from the one drawn, until the goal of 3 caps it
  // well below the limit of 9.
  EXPECT_THAT(foods, testing::ElementsAre(1, 2, 2, 3, 3, 3));
}

}  // namespace
}  // namespace velmorra
