/*
 * Takes stages from their opening through the player's turns to a clear, a failure or a restart.
 * The fake layer above the board keeps the numbers and calls that a test reads, and TakeCalls
 * hands over those made since it was last asked. StartBare leaves out the spare move that Play
 * adds, which matters where a board must run out of moves or pieces. Tests of timing use RunFor
 * with exact seconds; elsewhere Settle waits until the board is at rest.
 */
#include "board/blockers/jewel_tree_panel.h"
#include "core/game_manager.h"
#include "core/tables/table_data_manager.h"
#include "support/board/board_fixture.h"
#include "support/services/fake_services.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TurnTest : public BoardTest {
 protected:
  static GameData& progress() { return GameManager::Instance->GameData; }

  static void WantOneRed(Stage& stage) { SetGoals(stage, {{MissionType::OrderN, MissionKind::Red, 1}}); }

  /// A drawing without the spare move.
  void StartBare(std::string_view drawing, int number = MatchManager::kLooseStage) {
    Stage stage = DrawStage(drawing);
    WantOneRed(stage);
    Start(stage, number);
    Settle();
  }

  static std::vector<int> PulsingCells() {
    std::vector<int> cells;
    for (const Board* bd : match().m_ListBoard) {
      // A hint makes a piece swell, so it is seen only while its scale is above the resting size;
      // the tests choose times that fall within a pulse.
      if (bd->m_Item && bd->m_Item->node().localScale.x > 1.05f) cells.push_back(bd->Index());
    }
    return cells;
  }

  static int CountPieces(ItemType type) {
    return static_cast<int>(
        std::ranges::count_if(match().m_ListBoard, [&](Board* bd) { return bd->Holds(type); }));
  }
};

TEST_F(TurnTest, AStageOpensWithoutLinesAndWithAMove) {
  std::string rows;
  for (int y = 0; y < MatchDefine::MaxY; ++y) rows += "? ? ? ? ? ? ? ? ? /";
  // Colours are drawn at random, so 20 openings are tried. The absence of calls means that no
  // shuffle was shown.
  for (int play = 0; play < 20; ++play) {
    Play(rows, [](Stage& stage) { stage.appearColor = {true, true, true}; });
    EXPECT_TRUE(std::ranges::none_of(match().m_ListBoard, &Board::IsInLine));
    EXPECT_FALSE(match().ShufflingCheck());
    EXPECT_THAT(TakeCalls(), IsEmpty());
  }
}

TEST_F(TurnTest, APoolTooSmallToAvoidLinesKeepsThem) {
  Play("? ? ?", [](Stage& stage) { stage.appearColor = {true}; });
  EXPECT_EQ(Drawing(), "r r r");
}

TEST_F(TurnTest, ALineOfFixedColoursBurstsWhenPlayBegins) {
  Play("r r r g");
  EXPECT_EQ(Drawing(), ". . . g");
  // This burst is free of charge: all 30 moves remain.
  EXPECT_EQ(above.shownMoves, 30);
}

TEST_F(TurnTest, ThePlayfieldIsCentredInTheFreeArea) {
  StartBare("_ _ _ _ _ _ / _ _ r r g r / _ _ b y b y / _ _ y b y b");
  // The drawing occupies columns 2 to 5 and rows 1 to 3, so these two corner cells give its
  // centre. Of nine rows, one is empty above and five below.
  const Vec2 middle = (ScreenPoint(Cell({2, 1}).node()) + ScreenPoint(Cell({5, 3}).node())) / 2.f;
  EXPECT_LT(glm::distance(middle, (above.TopScreenPoint() + above.BottomScreenPoint()) / 2.f), 0.1f);
  EXPECT_EQ(match().TopEmptyCnt, 1);
  EXPECT_EQ(match().BottomEmptyCnt, 5);
}

TEST_F(TurnTest, ABoardWithoutAMoveIsShuffledOrFails) {
  StartBare("b b g b / y g y g");
  Hit({3, 1});
  Hit({3, 0});
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("shuffle"));
  EXPECT_FALSE(match().ShufflingCheck());

  // Three pieces in one row have no swap that makes a line, however they are shuffled, so this
  // board fails.
  StartBare("b b g b");
  Hit({3, 0});
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("shuffle", "GameOverPopup"));
  EXPECT_EQ(goals().m_FailType, FailType::ShufflingOver);
}

TEST_F(TurnTest, AHintComesAfterFiveSecondsAndGoesWithTheMove) {
  // The hint marks the three blues that one swap would join, or the two special pieces that
  // combine.
  for (const auto& [drawing, hint] : {std::pair{"b b g b", std::vector{0, 1, 3}}, {"y b- g*", {1, 2}}}) {
    StartBare(drawing);
    RunFor(4.9);
    EXPECT_THAT(PulsingCells(), IsEmpty());
    RunFor(0.7);
    EXPECT_EQ(PulsingCells(), hint);
  }
  Hit({0, 0});
  Settle();
  EXPECT_THAT(PulsingCells(), IsEmpty());
}

TEST_F(TurnTest, FocusPiecesPulseInPlaceOfHintsUntilTheFirstMove) {
  Play("r g", [](Stage& stage) { stage.focus = {1}; });
  RunFor(6.3);
  EXPECT_THAT(PulsingCells(), ElementsAre(1));
  SpendMove();
  EXPECT_THAT(PulsingCells(), IsEmpty());
}

TEST_F(TurnTest, EachContinueGivesMovesAndThenPieces) {
  Play("r g b / y r g", [](Stage& stage) { stage.limit_Move = 6; });
  SpendMove();
  EXPECT_THAT(TakeCalls(), ElementsAre("few moves"));

  const struct {
    const char* offer;
    int bombs, rainbows;
  } failures[] = {{"continue 0 after failure 1", 0, 0},
                  {"continue 1 after failure 2", 1, 0},
                  {"continue 2 after failure 3", 1, 1},
                  {"continue 2 after failure 4", 1, 1}};
  for (const auto& failure : failures) {
    match().m_CSD.limit_Move = 1;
    SpendMove();
    EXPECT_THAT(TakeCalls(), ElementsAre(failure.offer));
    goals().ContinueBonus(above.continueType);
    ASSERT_TRUE(RunUntil([this] { return !HasEnded(); }));
    EXPECT_EQ(above.shownMoves, 5);
    EXPECT_EQ(CountPieces(ItemType::Bomb), failure.bombs);
    EXPECT_EQ(CountPieces(ItemType::Rainbow), failure.rainbows);

    // Play starts the count of failures afresh, so it is carried over to a new board. On the old
    // one the pieces from the last continue would be counted again.
    const int failed = match().CountineFail;
    Play("r g b / y r g");
    match().CountineFail = failed;
  }
}

TEST_F(TurnTest, BonusTimeSpendsTheMovesAndBurstsEverySpecialPiece) {
  Play("r g- _ b*", [](Stage& stage) {
    WantOneRed(stage);
    stage.limit_Move = 2;
  });
  Hit({0, 0});
  Settle();
  EXPECT_THAT(TakeCalls(), ElementsAre("bonus time", "GameResultPopup"));
  EXPECT_EQ(above.shownMoves, 0);
  EXPECT_EQ(Drawing(), ". . _ .");
  // The four ordinary pieces are those of the spare move; the moves left over turned some of them
  // into special ones, which burst.
  EXPECT_LT(CountPieces(ItemType::Normal), 4);
  EXPECT_EQ(match().GetSpecialItem(), nullptr);
}

TEST_F(TurnTest, BonusTimeEndsWhenNoPieceIsLeftToTurn) {
  StartBare("r r g r");
  // Only the green is left after this line, far too little for the 29 moves that remain.
  Swap({3, 0}, {2, 0});
  Settle();
  EXPECT_EQ(match().m_MatchState, MatchState::GameClear);
  EXPECT_EQ(above.shownMoves, 0);
}

TEST_F(TurnTest, ALongBonusTimeCanBeSkipped) {
  Play("r", [](Stage& stage) {
    WantOneRed(stage);
    // New pieces keep coming, so bonus time does not run out of them before the moves are spent.
    stage.defaultSpawnLine.fill(true);
    stage.limit_Move = 100;
  });
  Hit({0, 0});
  ASSERT_TRUE(RunUntil([this] { return above.skipButton != nullptr; }));
  above.skipButton();
  EXPECT_EQ(Time::scale, 3);
  Settle();
  EXPECT_EQ(Time::scale, 1);
  EXPECT_FALSE(above.skipButton);
}

TEST_F(TurnTest, AColourJoinsThePoolInALongBonusTimeOnly) {
  using enum ColorType;
  const auto longBonus = [](Stage& stage) {
    WantOneRed(stage);
    stage.appearColor = {true, false, true, true};
    stage.defaultSpawnLine[0] = true;
    stage.limit_Move = 100;
  };
  Play("r", longBonus);
  Hit({0, 0});
  RunFor(15);
  // The extra colour joins between 15 and 20 seconds after the hit, and goes to the end of the
  // pool.
  EXPECT_THAT(match().m_AppearColor, ElementsAre(RED, GREEN, BLUE));
  RunFor(5);
  EXPECT_THAT(match().m_AppearColor, ElementsAre(RED, GREEN, BLUE, YELLOW));

  // The wait does not outlive its stage.
  Play("r", longBonus);
  Hit({0, 0});
  RunFor(10);
  Play("r", longBonus);
  // Twenty seconds have passed since the earlier hit, but this stage has not been cleared, so
  // nothing may join.
  RunFor(10);
  EXPECT_FALSE(match().IsAppearAdditionalColorItem);
}

TEST_F(TurnTest, AClearIsReportedWithItsStarsAndOnlyTheFirstAsAMilestone) {
  using testing::EndsWith;
  constexpr int kScore = 60;
  // A score equal to a mark earns its star: 60 points against a second mark of 61 give 1 star,
  // against 60 they give 2, and a third mark of 60 gives 3.
  const struct {
    int star2, star3, stars;
    const char* clears;
    int milestones;
  } plays[] = {{kScore + 1, 999, 1, "ClearCount_1=100", 1},
               {kScore, kScore + 1, 2, "ClearCount_2=100", 0},
               {1, kScore, 3, "ClearCount_3=100", 0}};
  for (const auto& play : plays) {
    Stage stage = DrawStage("r r g r");
    WantOneRed(stage);
    // The only move is spent on the line, so no bonus time adds to the 60 points.
    stage.limit_Move = 1;
    stage.scoreStar2 = play.star2;
    stage.scoreStar3 = play.star3;
    Start(stage, 4);
    Settle();
    services->analytics.events.clear();
    Swap({3, 0}, {2, 0});
    Settle();

    const Calls& events = services->analytics.events;
    EXPECT_THAT(events, testing::IsSupersetOf({EndsWith("MoveRemain=0"), EndsWith("StageScore=60"),
                                               EndsWith(fmt::format("StarCount={}", play.stars)),
                                               EndsWith(play.clears), EndsWith("PlayTime=2")}));
    EXPECT_EQ(std::ranges::count(events, "cleared 4"), play.milestones);
  }
}

TEST_F(TurnTest, EachShowHoldsTheTurnForItsTime) {
  // Every wait ends on a frame of its own.
  constexpr double kSlack = 0.1;
  const struct {
    const char *what, *drawing;
    double seconds;
  } cases[] = {
      {"a burst", "r", 0.25},
      {"a mystery", "rM", 0.2},
      {"a key's flight", "rK g+bottle2", 0.7},
      {"a jewel", "jewelA jewelB / jewelC jewelD", 0.5},
      {"a fall of one cell", "r+fromD / g+fromD", 0.25 + 14 / 60.0},
      {"a food leaving", "r+fromD+exit / 1+fromD", 0.25 + 14 / 60.0 + 0.5 + 0.25},
  };
  for (const auto& c : cases) {
    Play(c.drawing);
    Hit({0, 0});
    // The turn is looked at 0.02 seconds before the end and 0.08 after it. For a leaving food the
    // burst, 14 frames of fall, the exit and a further quarter second add up to about 1.23.
    RunFor(c.seconds - 0.02);
    EXPECT_FALSE(match().IsPlayersTurn()) << c.what;
    RunFor(kSlack);
    EXPECT_TRUE(match().IsPlayersTurn()) << c.what;
  }
}

TEST_F(TurnTest, ASpecialStagePaysGoldAndWaterOnce) {
  Launch();
  TableDataManager::Instance->m_SpecialStages = {{.stageNum = 12, .bonusGold = 70, .bonusWater = 500}};
  const int gold = progress().MyGold;
  for (const char* popup : {"SpecialStageBonusPopup", "GameResultPopup"}) {
    StartBare("r r g r", 12);
    Swap({3, 0}, {2, 0});
    Settle();
    EXPECT_EQ(TakeCalls().back(), popup);
    // The same sum is expected in both rounds: the second clear adds nothing.
    EXPECT_EQ(progress().MyGold, gold + 70);
    EXPECT_EQ(above.savedAir, Decimal(500));
  }
  EXPECT_EQ(progress().SSD_GetData(12).TotalClearCnt, 2);
}

TEST_F(TurnTest, FailuresInARowBringReliefUntilAClear) {
  using enum ColorType;
  // Relief comes in steps: 3 more moves at three failures and 5 at eight. Purple first goes to the
  // end of the pool with weight 7, then 3, and is gone at seven; blue takes its place at eight.
  const struct {
    int failures, moves;
    std::vector<ColorType> pool;
    int weight;
  } cases[] = {
      // Orange is a goal, so it is spared.
      {2, 30, {RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE}, 0},
      {3, 33, {RED, YELLOW, GREEN, BLUE, PURPLE, ORANGE}, 0},
      {4, 33, {RED, YELLOW, GREEN, BLUE, ORANGE, PURPLE}, 7},
      {6, 33, {RED, YELLOW, GREEN, BLUE, ORANGE, PURPLE}, 3},
      {7, 33, {RED, YELLOW, GREEN, BLUE, ORANGE}, 0},
      {8, 35, {RED, YELLOW, GREEN, ORANGE, BLUE}, 7},
      {11, 35, {RED, YELLOW, GREEN, ORANGE}, 0},
  };
  Stage stage = DrawStage("o o g o");
  SetGoals(stage, {{MissionType::OrderN, MissionKind::Orange, 3}});
  Start(stage, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failures);
    while (progress().SSD_GetData(5).FailCount < c.failures) match().SetMatchState(MatchState::GameFail);
    // Start applies the relief from the failure count, so the failures have to be in place first.
    Start(stage, 5);
    EXPECT_EQ(above.shownMoves, c.moves);
    EXPECT_EQ(match().m_AppearColor, c.pool);
    EXPECT_EQ(match().m_CrazyColorProb, c.weight);
  }
  Settle();
  Swap({3, 0}, {2, 0});
  Settle();
  EXPECT_EQ(progress().SSD_GetData(5).FailCount, 0);
}

TEST_F(TurnTest, ARestartAtAnyMomentLeavesNothingBehind) {
  constexpr std::string_view kBusyBoard = R"(r      r      g  r         _ bT+beltSLR yC+beltELR
                                             jewelA jewelB r  b+bottle2 _ o+magic    _
                                             jewelC jewelD y  _         _ _          _)";
  const auto manyReds = [](Stage& stage) { SetGoals(stage, {{MissionType::OrderN, MissionKind::Red, 9}}); };
  const auto playOneMove = [&] {
    Play(kBusyBoard, manyReds);
    Swap({2, 1}, {2, 0});
  };

  // Each round breaks off the same move three frames later than the last, so the restart meets its
  // slide, bursts and falls at different points.
  for (int frames = 0; frames < 200; frames += 3) {
    SCOPED_TRACE(frames);
    playOneMove();
    Step(frames);
    // Leftovers of a game in progress, set by hand; the restart has to clear them.
    match().SetTouchState(TouchState::NotTouch);
    match().SpecialEffect = Board::isTutorialSeed = true;
    match().HoldInput();
    if (frames % 2) match().EndGame();

    Play(kBusyBoard, manyReds);
    const std::string fresh = Drawing();
    // Gives timers of the broken-off game time to go off, if they are still alive.
    RunFor(2);
    Settle();
    ASSERT_EQ(Drawing(), fresh);
    // The bomb and the chameleon still stand in their places on the belt, so no item step ran
    // after the restart.
    ASSERT_THAT(fresh, testing::StartsWith("r r g r _ bT yC"));
    ASSERT_EQ(above.shownGoals[0].count, 9);
    ASSERT_EQ(match().GameScore, 0);
    ASSERT_EQ(match().m_TouchState, TouchState::Switching);
    ASSERT_FALSE(Board::isTutorialSeed || Cell({0, 1}).GetPanel<JewelTreePanel>()->isCo_Jewel);
  }
}

TEST_F(TurnTest, AMissingStageLeadsBackToTheMap) {
  Play("r");
  match().StartGame(9999);
  EXPECT_EQ(GameManager::Instance->GetGameState(), GAMESTATE::WorldMap);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace velmorra
