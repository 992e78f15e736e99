/*
 * Plays small stages in the whole game and compares what the stage screen shows with the state of
 * the board, its goals and the saved records. Start and StartWithStars put a stage in place as
 * number 2, boot with stage 1 cleared and enter it. A test then mixes scripted input through Play
 * with direct calls on the screen. The screen and the managers are reached through static Instance
 * pointers that are dereferenced unchecked, so a boot has to come first. Many waits are fitted to
 * the length of an animation, so a changed duration can move a check to another state.
 */
#include <array>
#include <set>

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "engine/draw/placement.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/text_list.h"
#include "game/stage/stage_flow_fixture.h"
#include "playtest/stage_play.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "stage/popups/stage_exits.h"
#include "stage/screen/goal_item.h"
#include "stage/screen/text_helpers.h"
#include "stage/screen/ui_three_match.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class ScreenTest : public StageFlowTest {
 protected:
  void Start(const Stage& stage) {
    Ship(2, stage);
    Boot({.cleared = 1});
    Play("start 2");
  }
  /// A small stage whose stars come at these scores.
  void StartWithStars(int one, int two, int three) {
    Stage stage = SmallStage(9, 50);
    stage.scoreStar1 = one;
    stage.scoreStar2 = two;
    stage.scoreStar3 = three;
    Start(stage);
  }
  static UI_ThreeMatch& Screen() { return *UI_ThreeMatch::Instance; }
  static std::string FirstGoal() { return Screen().Child<Label>("Goal1/Count").Text(); }
};

TEST_F(ScreenTest, AGoalCountsDownAsItsIconsLandAndNotAfterARestart) {
  Start(SmallStage(9, 50));
  Play(kMatchReds);
  const auto& goals = MissionManager::Instance->List_MsInfo_PC;
  // The manager takes off the three reds together, 50 to 47, while the label still reads 50. The
  // label follows as the icons land, so 49 is a state in between.
  ASSERT_TRUE(driver.RunUntil([&] { return goals[0].count == 47; }, 5));
  EXPECT_EQ(FirstGoal(), "50");
  ASSERT_TRUE(driver.RunUntil([] { return FirstGoal() == "49"; }, 1));

  // The label is at 49 and the goal at 47, so icons are still on their way. The wait after the
  // restart gives them time to land, and they must not count against the new 50.
  RestartStage();
  Play("wait 2");
  EXPECT_EQ(FirstGoal(), "50");
}

TEST_F(ScreenTest, JamShowsItsShareAndEveryKindHasAPicture) {
  Start(SmallStage(9, 50));
  // The share is cut down to a whole percent, not rounded: (30 - 10) / 30 is 66.67 and shows as
  // 66%. A size of 0 counts as finished instead of leading to a division by zero.
  for (const auto& [size, left, text] :
       {std::tuple{30, 30, "0%"}, {30, 10, "66%"}, {30, 0, "100%"}, {0, 0, "100%"}}) {
    MissionManager::Instance->Jam_RemainCnt = size;
    Screen().MissionUpdate(0, {MissionType::Jam, MissionKind::Jam, left});
    EXPECT_THAT(Labels(), Contains(text));
  }
  Screen().MissionUpdate(0, {MissionType::OrderN, MissionKind::Red, 0});
  EXPECT_TRUE(Screen().Child("Goal1/Check").IsShown());

  std::set<const Picture*> pictures;
  // The set drops duplicates, so its size equals the number of kinds only if no two kinds share a
  // picture.
  for (const MissionKind kind : ValuesOf<MissionKind>()) {
    Screen().m_ListGoalItem[0]->SetSprite(kind);
    pictures.insert(Screen().Child<Sprite>("Goal1/Picture").picture);
  }
  EXPECT_EQ(pictures.size(), ValuesOf<MissionKind>().size());
}

TEST_F(ScreenTest, TheGaugeLightsEachStarAtItsThreshold) {
  StartWithStars(1000, 2000, 3000);
  EXPECT_NEAR(Screen().Child("Marker1").localPosition.x, -22.67, 0.01);
  // A threshold is inclusive: 999 lights nothing and 1000 lights the first star. 9000 is three
  // times the last threshold, and the fill stops at 1.
  for (const auto& [score, stars] : {std::pair{999, 0}, {1000, 1}, {1500, 1}, {9000, 3}}) {
    Screen().ScoreUpdate(score);
    for (int star = 1; star <= 3; ++star) {
      EXPECT_EQ(Screen().Child("Marker" + std::to_string(star) + "/Lit").IsShown(), star <= stars) << score;
    }
    EXPECT_FLOAT_EQ(Screen().Child<Sprite>("Gauge/Fill").fillAmount, std::min(1.f, score / 3000.f));
  }
  RestartStage();
  Play("wait 1");
  EXPECT_FALSE(Screen().Child("Marker1/Lit").IsShown());
  EXPECT_TRUE(Screen().Child("CalmPim").IsShown());
}

TEST_F(ScreenTest, EachStarStandsWhereTheGaugeIsFilledWhenItLights) {
  const auto x = [](int star) { return Screen().Child("Marker" + std::to_string(star)).localPosition.x; };
  // The gauge is 136 long and begins at -68 in the stars' frame.
  const auto filledTo = [] { return -68 + 136 * Screen().Child<Sprite>("Gauge/Fill").fillAmount; };
  // A place is -68 + 136 * score / last threshold. For 2800 of 3000 that is -68 + 126.93 = 58.93,
  // so thresholds that lie close together give markers that stand close together.
  for (const auto& [scores, places] :
       {std::pair{std::array{1000, 2000, 3000}, std::array{-22.67, 22.67, 68.}},
        {std::array{2800, 2900, 3000}, std::array{58.93, 63.47, 68.}}}) {
    StartWithStars(scores[0], scores[1], scores[2]);
    for (int star = 1; star <= 3; ++star) {
      const std::string lit = "Marker" + std::to_string(star) + "/Lit";
      EXPECT_NEAR(x(star), places[star - 1], 0.01) << scores[0];
      // One point below the threshold must leave the star dark, which pins the lighting to the
      // exact score at which the fill reaches the marker.
      Screen().ScoreUpdate(scores[star - 1] - 1);
      EXPECT_FALSE(Screen().Child(lit).IsShown()) << scores[star - 1];
      Screen().ScoreUpdate(scores[star - 1]);
      EXPECT_TRUE(Screen().Child(lit).IsShown()) << scores[star - 1];
      EXPECT_NEAR(filledTo(), x(star), 0.01) << scores[star - 1];
    }
  }
}

TEST_F(ScreenTest, FiveMovesLeftRaiseTheAlarmUntilMoreCome) {
  Start(SmallStage(6, 50));
  // The swap uses one of the six moves, which leaves the five that raise the alarm. The move added
  // below makes it six again.
  Play("swap 3 4 3 3 \n wait 0.8 \n expect labels has Only 5 moves left!");
  EXPECT_TRUE(Screen().Child("Alarm").IsShown());
  MissionManager::Instance->MoveAddCnt(MoveAddType::None, 1);
  Play("wait 0.2");
  EXPECT_FALSE(Screen().Child("Alarm").IsShown());
}

TEST_F(ScreenTest, PraiseBeginsAtFourWaves) {
  Start(SmallStage(9, 50));
  const size_t quiet = Labels().size();
  Screen().ComboText(3);
  EXPECT_EQ(Labels().size(), quiet);
  for (const auto& [combo, word] : {std::pair{4, "Well done!"}, {12, "Unstoppable!"}}) {
    Screen().ComboText(combo);
    EXPECT_THAT(Labels(), Contains(word));
    EXPECT_EQ(Labels().size(), quiet + 1);
    // The word has to be gone before the next round, or the count there would be quiet + 2.
    Play("wait 1.1");
  }
}

TEST_F(ScreenTest, ALongBonusTimeCanBeSpedUp) {
  // One match meets a goal of three reds and leaves 59 of the 60 moves, enough for a bonus time
  // that offers the button.
  Start(SmallStage(60, 3));
  Play(kMatchReds);
  ASSERT_TRUE(driver.RunUntil([] { return Screen().Child("SkipBonus").IsShown(); }, 20));
  Play("tap ThreeMatch/SkipBonus \n expect buttons lacks ThreeMatch/SkipBonus");
  EXPECT_EQ(Time::scale, 3);
}

TEST_F(ScreenTest, ABonusStarFliesToItsCellAndGoesBackToThePool) {
  Start(SmallStage(9, 50));
  Screen().ItemEffect({MatchManager::Instance->GetBoard(2, 5)});
  Play("wait 0.5");
  // The reference stays usable after the flight because the star is switched off for reuse, not
  // destroyed.
  const Node& star = Screen().Child("BonusStar");
  EXPECT_LT(glm::distance(LocalToScreen(star).origin, playtest::CellPoint({2, 5})), 1);
  Play("wait 0.1");
  EXPECT_FALSE(star.IsActive());
}

TEST_F(ScreenTest, TheGoalPopupShowsTheGoalsAndAVideoAddsThreeMoves) {
  Stage stage = SmallStage(9, 51);
  stage.missionInfo.push_back({MissionType::OrderN, MissionKind::Blue, 52});
  stage.missionInfo.push_back({MissionType::OrderN, MissionKind::Green, 53});
  Start(stage);
  RestartStage();
  Play("settle");
  // Each number is expected twice, once on the screen and once in the popup. IsSupersetOf pairs
  // every expected text with a label of its own, so a single "51" would not do.
  EXPECT_THAT(Labels(), IsSupersetOf({"51", "51", "52", "52", "53", "53"}));
  // Nine moves and the three from the video make 12. The stage stays in PrepareGame until the back
  // key closes the popup.
  Play(R"(tap MissionPopup/ExtraMoves
          wait 7
          expect labels has 12
          expect buttons lacks MissionPopup/ExtraMoves
          expect board/state == PrepareGame
          back
          settle
          expect board/state == Playing
          expect board/moves == 12)");
}

TEST_F(ScreenTest, PauseResumesRestartsAndQuits) {
  Start(SmallStage(6, 50));
  Play("tap ThreeMatch/Pause \n settle");
  // Music is tapped once and ends up off, Effects twice and ends up on again. The last lines of
  // the test look for this after a new launch.
  Choose("Music");
  Choose("Effects");
  Choose("Effects");
  // The double tap must restart the stage once. This attempt had no move yet: it raises
  // TotalFailCnt but not FailCount, unlike the restart after a swap further down.
  TapTwiceAndGoBack("PausePopup/Restart");
  EXPECT_EQ(Record(2).TotalFailCnt, 1);
  EXPECT_EQ(Record(2).FailCount, 0);

  // A restart brings up the goal popup again, and its Play button has to be tapped before the
  // board takes a swap.
  Choose("Play");
  Play("swap 3 4 3 3 \n settle \n back \n settle");
  Choose("Resume");
  Play("expect board/moves == 5 \n back \n settle");
  Choose("Restart");
  EXPECT_EQ(Record(2).FailCount, 1);
  EXPECT_EQ(Number("board/moves"), 6);

  Choose("Play");
  Play("back \n settle");
  Choose("Quit");
  EXPECT_EQ(Text("screen"), "WorldMap");
  // The first start and the two restarts make three plays; resuming adds none.
  EXPECT_EQ(Record(2).TotalPlayCnt, 3);

  Restart();
  Play("boot");
  EXPECT_FALSE(Progress().Bg_Snd);
  EXPECT_TRUE(Progress().Effect_Snd);
}

TEST_F(ScreenTest, TheBackKeyPausesThePlayersTurnEvenWhileABoosterIsOnItsWayButNotASwap) {
  Ship(2, SmallStage(9, 50));
  Boot({.cleared = 1, .boosters = 1});
  // The first back comes while the swap is still running and must open nothing. The second comes
  // while the booster is on its way, and there the pause is allowed.
  Play(R"(start 2
          swap 3 4 3 3
          back
          wait 0.1
          expect popups == []
          settle
          tap ThreeMatch/C_Item1
          tap-cell 2 2
          expect board/step == Wait
          back
          wait 0.1
          expect popups == ["PausePopup"])");
  Choose("Resume");
  // The pause does not call the booster back: the first kind goes from one to none.
  Play("expect board/state == Playing \n expect boosters == [0,1,1]");
}

TEST_F(ScreenTest, TheDevelopersHiddenButtonsRestartAndFailTheStage) {
  Start(SmallStage(9, 50));
  Play("expect buttons lacks ThreeMatch/Button_Start \n expect buttons lacks ThreeMatch/Button_End");
  for (const auto name : {"Button_Start", "Button_End"}) Screen().Child(name).Show();
  // The first tap on Button_End follows the swap without a pause and must open nothing. After the
  // restart the board is at rest, and the same button leads to GameContinuePopup.
  Play(R"(swap 3 4 3 3
          tap ThreeMatch/Button_End
          settle
          expect popups == []
          tap ThreeMatch/Button_Start
          settle
          expect board/moves == 9
          tap MissionPopup/Play
          settle
          tap ThreeMatch/Button_End
          settle
          expect popups == ["GameContinuePopup"])");
}

TEST_F(ScreenTest, ItsRootIsTornDownSafelyAfterTheScreenItself) {
  Boot({.cleared = 1});
  // The child is gone by the time OnTeardown runs, so that method must not rely on it. There is no
  // expectation here; getting through the call is the test.
  Screen().Child("ThreeMatch").Destroy();
  driver.Wait(0.1);
  Screen().OnTeardown();
}

TEST_F(ScreenTest, AnAnimatedTextPutsItselfAwayAndAListRepeatsItsTextAtEachShowing) {
  Start(SmallStage(9, 50));
  Node& word = ObjectPool::Instance->GetObject(Template::Find("Stage/Effects/Bomb"), &Screen().node());
  word.Add<Anim_Text>().SetSprite("ui/star");
  Play("wait 0.3");
  EXPECT_TRUE(word.IsShown());
  Play("wait 0.1");
  EXPECT_FALSE(word.IsShown());

  Node& list = Screen().node().AddChild("List");
  list.Add<Label>().SetText("Hello");
  list.Add<TextList>();
  list.Add<AddUITextList>();
  list.Hide();
  // One more showing adds the text to what the label already holds instead of replacing it, hence
  // two lines.
  list.Show();
  EXPECT_EQ(list.Require<Label>().Text(), "Hello\nHello");
}

TEST_F(ScreenTest, TheBookOfRulesClosesAfterItsLastPage) {
  Boot({.cleared = 1});
  DialogManager::Instance->Open(DialogIds::GameInfoPopup);
  Play("settle");
  // Page 1 shows text 25 and page 5 shows text 29. Next on the fifth page has nowhere to turn and
  // closes the popup.
  for (int page = 1; page <= 5; ++page) {
    EXPECT_THAT(Labels(), IsSupersetOf({std::to_string(page) + "/5", Localized(24 + page)}));
    Choose("Next");
  }
  EXPECT_THAT(Popups(), Not(Contains("GameInfoPopup")));
}

}  // namespace
}  // namespace velmorra
