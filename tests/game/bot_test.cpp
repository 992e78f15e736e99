/*
 * Tests the bot that plays stages: which move it chooses for a goal, how it uses a full jelly
 * monster, that its thinking draws no random numbers, and that it reports an unsound board. The
 * tests start a drawn or numbered stage from the map, then ask ChooseMove about a sketch of the
 * board or let the bot play.
 */
#include "playtest/bot/bot.h"

#include "board/turn/match_manager.h"
#include "engine/base/random.h"
#include "playtest/bot/choice.h"
#include "playtest/stage_play.h"
#include "specials/pieces/jelly_mon.h"
#include "support/board/drawn_stage.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using namespace playtest;
using enum MissionType;
using Kind = MissionKind;

class BotTest : public MapTest {
 protected:
  BotTest() { StartOnMap(0); }

  void Start(std::string_view drawing, MissionInfo goal) {
    Stage stage = DrawStage(drawing);
    // The goals go in before StartStage, which takes the stage by move.
    SetGoals(stage, {goal});
    stage.TimeBomb_FirstCount = 1;
    StartStage(driver, std::move(stage));
  }
};

// Each board has a plain match left of the gap, which would win a tie, and the better move right of it.
TEST_F(BotTest, PicksTheMoveThatServesTheGoal) {
  // The boards with this goal draw at most one orange, so neither match serves it and the choice
  // rests on what the move itself makes.
  const MissionInfo anyGoal{OrderN, Kind::Orange, 99};
  const std::pair<MissionInfo, std::string_view> kBoards[] = {
      {{OrderN, Kind::Blue, 99}, "r r g _ b b y / y g r _ o p b"},
      {{Wafer, Kind::Wafer}, "r r g _ b+wafer2 b y / y g r _ o p b"},
      {{OrderN, Kind::Bread}, "r r g _ b b y / y g r _ bread2 p b"},
      {{OrderN, Kind::Cracker}, "r r g _ b b y / cracker4 g r _ cracker4 p b"},
      {{OrderN, Kind::Bottle}, "r r g _ bK b y / y+bottle2 g r _ o p b"},
      {{OrderN, Kind::Donut, 9}, "r r g _ b b y / y g r _ D p b"},
      {{Jam, Kind::Jam}, "r r g _ b+jam b y / y g r _ o p b"},
      {{IceCream, Kind::IceCream}, "r r g _ b b y / y g r _ cream1 p b"},
      {{Bear, Kind::Bear, 3}, "y g r _ o p b / r r g _ bB b y"},
      {{Food, Kind::StrawberryCake, 2}, "y g r _ 1 p b / r r g _ b+exit b y"},
      {{OrderS, Kind::Line, 3}, "r r g _ b- b y / y g r _ o p b"},
      {{OrderS, Kind::Bomb_Line, 2}, "@ r g _ b* g- y / y g r _ o p b"},
      {{OrderN, Kind::Red, 99}, "r r g _ bT b y / y g r _ o p b"},
      {anyGoal, "r r g _ b b y b / y g r _ o p b g"},
      {anyGoal, "r r g _ b b y _ / y g r _ cakeA3 cakeB3 b _ / _ _ _ _ cakeC3 cakeD3 _ _"},
      {anyGoal, "r r g _ b b g / y g r _ o p b / _ _ _ _ _ _ ring3"},
  };
  for (const auto& [goal, drawing] : kBoards) {
    Start(drawing, goal);
    const std::optional<Move> move = ChooseMove(Sketch::OfBoard());
    ASSERT_TRUE(move) << drawing;
    // The gap is column 3. On the first board the red match swaps within column 2 and the blue one
    // within column 6, so only the blue passes.
    EXPECT_GT(Sketch::PlaceOf(move->from).x, 3) << drawing;
  }
}

TEST_F(BotTest, SendsAFullJellyMonsterWhereItHelpsAndUsesNoMove) {
  Start("rJ g y b b o p / g y r o p b g+wafer1", {Wafer, Kind::Wafer});
  // The cast relies on the drawing, whose first cell, "rJ", is the jelly monster.
  static_cast<JellyMon*>(MatchManager::Instance->GetBoard(0, 0)->m_Item)->CopyJellyMon(JellyMon::MaxEatCnt);
  // Needs the namespace, because inside a test the plain name finds the fixture's Play function.
  const playtest::Play play = PlayStage(driver);
  EXPECT_TRUE(play.won);
  EXPECT_EQ(play.movesUsed, 0);
}

TEST_F(BotTest, ThinksWithoutTheRandomStream) {
  Play("start 1");
  // A copy of the generator. If ChooseMove drew even one number, the real stream would be ahead of
  // the copy and their next values would differ.
  Random before = PlayRandom();
  ASSERT_TRUE(ChooseMove(Sketch::OfBoard()));
  EXPECT_EQ(PlayRandom().Value(), before.Value());
}

TEST_F(BotTest, FailsOnAnUnsoundBoard) {
  Start("r r g / y g r", {OrderN, Kind::Red, 3});
  MatchManager::Instance->GetBoard(0, 1)->m_Item->SetVisible(false);
  EXPECT_THAT(ErrorOf("bot"), testing::HasSubstr("cell (0, 1) holds a hidden piece"));
}

}  // namespace
}  // namespace velmorra
