/*
 * Drives the whole game from its start and checks what GameManager does with screens, sales, ads,
 * rewards and online reports. A test first prepares stored preferences, resources or the fixture's
 * switches, then boots, because the manager takes them in while starting. The fixture notes what
 * the manager asks of the layer above it, and TakeCalls hands over these notes and empties them.
 * Booting again stands for the next launch, with the stored values kept.
 */
#include "core/data/data_manager.h"
#include "core/tables/table_data_manager.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GameManagerTest : public CoreTest {
 protected:
  // Clears the first-play flag before the start, because a first play tries to enter stage 1 at
  // once. The calls made while starting are dropped, so a test sees just its own.
  GameManager& BootToMap() {
    SecurityPrefs::SetInt("GamePalyFirst", 0);
    GameManager& game = Boot();
    TakeCalls();
    return game;
  }
};

TEST_F(GameManagerTest, SwitchesScreensEndingOneBeforeTheNextStarts) {
  GameManager& game = BootToMap();
  // Switching screens has to step over an empty entry in this list.
  game.m_UIRootInfo.insert(game.m_UIRootInfo.begin(), nullptr);
  game.m_WorldMap->Hide();
  // The map is already the current state, so this shows it again without ending or starting a
  // screen.
  game.SetGameState(GAMESTATE::WorldMap);
  EXPECT_TRUE(game.m_WorldMap->IsShown());
  EXPECT_THAT(TakeCalls(), IsEmpty());

  EXPECT_TRUE(game.EnterStage(1));
  EXPECT_THAT(TakeCalls(), ElementsAre("end UI_WorldMap", "start UI_ThreeMatch"));
  EXPECT_FALSE(game.WorldCamera->IsLive() || game.m_WorldMap->IsShown() ||
               root().Child("UI_WorldMap").IsShown());
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("now playing 0", "start 1"));
}

TEST_F(GameManagerTest, ABadStageLeavesThePlayerOnTheMapEvenOnTheFirstPlay) {
  // SaveStage returns an error text or nothing, so false means that the file was written. A
  // default Stage has no appearColor and fails when it is loaded.
  ASSERT_FALSE(DataManager::SaveStage(1, Stage(), 0));
  GameManager& game = Boot();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("appearColor")));
  EXPECT_FALSE(game.EnterStage(1));
  // Gives a stage start that was merely delayed the time to show up in the calls.
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("appearColor")));
  EXPECT_THAT(TakeCalls(), ElementsAre("banners", "start UI_WorldMap"));
}

TEST_F(GameManagerTest, APeriodWithoutASaleIsFollowedByOneWithASale) {
  above.periodsDue = true;
  SecurityPrefs::SetInt("nowmissionlevel", 3);
  std::string sales;
  for (int seed = 1; seed <= 12; ++seed) {
    EXPECT_EQ(Boot(seed).GameData.NowMissionLevel, 0);
    EXPECT_THAT(above.calls, testing::IsSupersetOf({"next sale day", "timer 1", "next mission day"}));
    sales += std::ranges::count(above.calls, "timer 0") ? 'S' : '-';
  }
  // The first period has a sale, two sales may follow each other, and two periods without one may
  // not: S-SS would pass, S--S would not.
  EXPECT_THAT(sales, testing::AllOf(testing::StartsWith("S"), HasSubstr("SS"), HasSubstr("-"),
                                    testing::Not(HasSubstr("--"))));
}

TEST_F(GameManagerTest, AdsArePacedUnlessTheyWereRemoved) {
  GameManager& game = Boot();
  RunFor(100);
  game.ResumeAdsTimechk();
  // At 21 after the resume one flag is up and the other is not; at 121 the second is up as well.
  RunFor(21);
  EXPECT_TRUE(game.m_gameresult_add_displaychk);
  EXPECT_FALSE(game.m_add_displaychk);
  RunFor(100);
  EXPECT_TRUE(game.m_add_displaychk);

  SecurityPrefs::SetInt("addfreechk", 1);
  Boot();
  EXPECT_THAT(TakeCalls(), testing::Not(Contains("banners")));
}

TEST_F(GameManagerTest, TheTestSwitchOpensStagesUpToTheLast) {
  for (const auto& [asked, cleared] : {std::pair{11, 11}, {999, 20}}) {
    // The fields are set before GameManager starts, as they take effect during the start. A
    // request for 999 is cut to 20 stages, which makes 60 stars.
    prepareScene = [asked](Node& scene) {
      scene.GetInChildren<GameManager>()->isTest = true;
      scene.GetInChildren<GameManager>()->openStage = asked;
    };
    GameData& data = Boot().GameData;
    EXPECT_EQ(data.CurrentStage, cleared);
    EXPECT_EQ(data.MyStar, 3 * cleared);
    EXPECT_EQ(data.GetBestStarCount(cleared), 3);
    EXPECT_THAT(data.CashItemCover, ElementsAre(false, false, true));
  }
}

TEST_F(GameManagerTest, QuittingIsRememberedAndFreeRewardsGoRound) {
  GameManager& game = Boot();
  EXPECT_FALSE(game.IsAlreadyReachedWorldMap);
  // One call more than the list has entries: the index runs from 0 to the end, back to 0 and on to
  // 1.
  for (size_t i = 0; i <= TableDataManager::Instance->m_FreeRewardlist.size(); ++i)
    game.SetRewardIndexToNext();
  engine->Quit();
  EXPECT_TRUE(Boot().IsAlreadyReachedWorldMap);
  EXPECT_EQ(GameManager::Instance->GameData.FreeRewardnowindex, 1);
}

TEST_F(GameManagerTest, ReportsOnlyWhenSignedInAndOneAchievementAtATime) {
  AddResource("Table/9_gpgs.txt", "0|5|0|1\n1|5|2|10\n2|5|2|30\n3|5|2|60\n4|5|3|4\n");
  Settings settings = Settings::Current();
  settings.achievements.star = {"ten", "thirty"};
  settings.leaderboards.score = "score";
  Settings::Use(settings);
  // Looks up Instance at the time of the call, so it reaches the manager of the latest start.
  const auto report = [](int stars) {
    GameManager::Instance->GPGS_AchivenmentCompare(GameManager::kStarSeries, stars);
  };

  BootToMap().GPGS_LeaderBoardUpdate(GameManager::kScoreBoard, 900);
  report(99);
  EXPECT_THAT(TakeCalls(), IsEmpty());

  above.signedIn = true;
  BootToMap().GPGS_LeaderBoardUpdate(GameManager::kScoreBoard, 900);
  // The series steps are 10, 30 and 60. 9 is too few, 99 unlocks just the next step, and 29 then
  // falls short of 30.
  report(9);
  report(99);
  report(29);
  EXPECT_THAT(TakeCalls(), ElementsAre("score 900", "ten 100"));

  EXPECT_EQ(BootToMap().GameData.MyBestScore, 900);
  report(30);
  // The step at 60 has no achievement in the settings, so 99 stars report nothing and the index
  // stays at 2.
  report(99);
  EXPECT_THAT(TakeCalls(), ElementsAre("thirty 100"));
  EXPECT_EQ(SecurityPrefs::GetInt("GPGSmystarindex"), 2);
}

}  // namespace
}  // namespace velmorra
