/*
 * Clears one-move stages and checks what follows: the pay for each star, the doubling and fivefold
 * videos, special bonuses, interstitials and where each button leads. Clear stops in the frame in
 * which the first popup opens, so a test can kill the game or skip the stars there, or call
 * WatchTheStars to let them finish. Gold, best stars and cleared stages are then compared with the
 * values before the clear, often over several clears of the same stage, to show that nothing is
 * paid twice.
 */
#include "board/turn/match_manager.h"
#include "core/save/security_prefs.h"
#include "game/stage/stage_flow_fixture.h"
#include "shell/shortcuts.h"
#include "stage/popups/prices.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ResultTest : public StageFlowTest {
 protected:
  /// Clears a one-move stage, up to the frame in which a popup opens.
  void Clear(int stage, int stars) {
    Play("start " + std::to_string(stage));
    // A reference to the stage in play, so it has to be taken after the start. Lowering a
    // threshold to 1 lets any match earn that star.
    Stage& played = MatchManager::Instance->m_CSD;
    if (stars >= 2) played.scoreStar2 = 1;
    if (stars >= 3) played.scoreStar3 = 1;
    Play(kMatchReds);
    // Stops at the first popup instead of waiting a fixed time, so the result has opened but its
    // stars have not played yet.
    ASSERT_TRUE(driver.RunUntil([] { return !playtest::Popups().empty(); }, 60));
  }
  void WatchTheStars() { Play("wait 4"); }

  // Stars count from 1 and the price columns from 0.
  static int Pay(int star) { return PriceAt(PriceRow::Star, star - 1); }
};

TEST_F(ResultTest, EachStarIsPaidOnce) {
  Stage stage = SmallStage(1, 3);
  // Far out of reach, yet the first round earns and is paid one star: clearing the stage is enough
  // for it.
  stage.scoreStar1 = 999'999;
  Ship(3, stage);
  UseSettings(R"({"services": {"standIns": {"NativeAd": "Empty"}}})");
  Boot({.cleared = 2});

  struct Round {
    int stars, pay, best;
  };
  // One star pays the first price, and a second time nothing. Three stars then pay only the second
  // and third, and a later clear with two pays nothing and leaves the best at three.
  for (const auto& [stars, pay, best] :
       {Round{1, Pay(1), 1}, Round{1, 0, 1}, Round{3, Pay(2) + Pay(3), 3}, Round{2, 0, 3}}) {
    const int64_t gold = Gold();
    Clear(3, stars);
    WatchTheStars();
    EXPECT_EQ(TopPopup(), "GameResultPopup");
    EXPECT_EQ(Gold(), gold + pay);
    EXPECT_THAT(Labels(), Contains("+" + std::to_string(pay)));
    EXPECT_EQ(Number("stars"), best);
    EXPECT_EQ(Record(3).BestStartCnt, best);
    EXPECT_EQ(Number("cleared"), 3);
    Choose("Close");
    Play("wait 5");
  }
}

TEST_F(ResultTest, AKillAsTheResultOpensLosesNothing) {
  Ship(3, SmallStage(1, 3));
  Boot({.cleared = 2});
  Clear(3, 2);
  // Nothing has run since the popup opened, so record, progress and gold must all have been saved
  // before the stars are shown.
  driver.Kill();
  Restart();
  Play("boot \n expect stars == 2 \n expect cleared == 3");
  EXPECT_EQ(Gold(), Pay(1) + Pay(2));
  EXPECT_EQ(Record(3).BestStartCnt, 2);
}

TEST_F(ResultTest, ASkipShowsTheTotalAndAVideoMakesItFivefoldOnce) {
  Ship(3, SmallStage(1, 3));
  Boot({.cleared = 2});
  Clear(3, 3);
  const int pay = Pay(1) + Pay(2) + Pay(3);
  const std::string popup = TopPopup();
  // The tap on the background skips the stars: Next is there 0.3 s later, well before the 4 s they
  // are otherwise given.
  Play("wait 0.4 \n tap " + popup + "/Background \n wait 0.3");
  EXPECT_THAT(Buttons(), Contains(popup + "/Next"));
  WatchTheStars();
  EXPECT_THAT(Labels(), Contains("+" + std::to_string(pay)));

  Play("tap " + popup + "/MoreGold \n wait 7");
  // The pay already received is part of the fivefold total, so the video adds four times the pay.
  EXPECT_EQ(Gold(), 5 * pay);
  EXPECT_THAT(Labels(), Contains("+" + std::to_string(5 * pay)));
  EXPECT_THAT(Buttons(), Not(Contains(popup + "/MoreGold")));
}

TEST_F(ResultTest, NextGoesOnFromTheFrontierAndOtherwiseToTheMap) {
  struct Case {
    int cleared, played, next;
  };
  for (const int stage : {2, 3, 4, 300}) Ship(stage, SmallStage(1, 3));
  // A next of 0 stands for the map. Clearing stage 3 leads on to 4 whether it is new or the last
  // one cleared, while a replay of 2 behind the frontier, or clearing stage 300, leads to the map.
  for (const auto& [cleared, played, next] :
       {Case{2, 3, 4}, Case{3, 3, 4}, Case{3, 2, 0}, Case{299, 300, 0}}) {
    SCOPED_TRACE(played);
    Boot({.cleared = cleared, .adsRemoved = true});
    Clear(played, 1);
    WatchTheStars();
    Choose("Next");
    EXPECT_EQ(Text("screen"), next ? "ThreeMatch" : "WorldMap");
    EXPECT_EQ(Number("cleared"), std::max(cleared, played));
    if (!next) continue;
    EXPECT_THAT(Popups(), ElementsAre("MissionPopup"));
    EXPECT_EQ(Number("board/stage"), next);
  }
}

TEST_F(ResultTest, NextBringsNoTutorialOfTheMapIntoTheStage) {
  for (const int stage : {40, 41}) Ship(stage, SmallStage(1, 3));
  Boot({.cleared = 39, .adsRemoved = true});
  // Deleted and followed by a restart, so that the game boots with the tutorial still to come. The
  // skip button proves it is waiting on the map; reaching Pause in stage 41 proves it did not come
  // along.
  SecurityPrefs::DeleteKey("IsGardenTutorialDone");
  Restart();
  Play("boot \n wait 1 \n expect buttons has Threematch/TutorialSkip");
  Clear(40, 1);
  WatchTheStars();
  Choose("Next");
  Choose("Play");
  Play("expect board/stage == 41 \n expect buttons has ThreeMatch/Pause");
}

TEST_F(ResultTest, InterstitialsSpareTheFirstStagesAndThoseWhoRemovedAds) {
  struct Case {
    int stage;
    bool adsRemoved;
    const char* button;
    bool ad;
  };
  for (const int stage : {9, 10, 11, 12}) Ship(stage, SmallStage(1, 3));
  // The button counts as well as the stage: on stage 9 Retry brings an ad and Next does not, and
  // on stage 10 Next does and Close does not. The last case repeats stage 11 with ads removed.
  for (const auto& [stage, adsRemoved, button, ad] :
       {Case{9, false, "Retry", true}, Case{9, false, "Next", false}, Case{10, false, "Next", true},
        Case{10, false, "Close", false}, Case{11, false, "Close", true}, Case{11, true, "Retry", false}}) {
    Boot({.cleared = stage - 1, .adsRemoved = adsRemoved});
    Clear(stage, 1);
    WatchTheStars();
    Play("tap " + TopPopup() + "/" + button);
    EXPECT_EQ(TopPopup() == "InterstitialPopup", ad) << button << " on " << stage;
  }
}

TEST_F(ResultTest, APausePopupUnderTheResultFollowsNeitherToARetryNorToTheMap) {
  constexpr std::string_view kClearUnderAPause =
      "swap 3 4 3 3 \n pause \n resume \n expect popups has PausePopup \n wait 20";
  Ship(2, SmallStage(1, 3));
  Boot({.cleared = 3, .adsRemoved = true});
  Play("start 2");
  Play(kClearUnderAPause);
  Play("tap " + TopPopup() + "/Retry");
  EXPECT_THAT(Popups(), ElementsAre("MissionPopup"));

  Play("settle");
  Choose("Play");
  Play(kClearUnderAPause);
  Choose("Close");
  EXPECT_EQ(Text("screen"), "WorldMap");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(ResultTest, SpecialStagesPayTheirBonusOnceAndTheSecondOffersToDoubleIt) {
  // This first boot only serves to load the tables that name the special stages. The rows are
  // copied, so they stay valid through the second boot.
  Boot({});
  const SpecialStage first = Tables().m_SpecialStages.at(0);
  const SpecialStage second = Tables().m_SpecialStages.at(1);
  for (const int stage : {first.stageNum, second.stageNum}) Ship(stage, SmallStage(1, 3));
  // Both stages already lie within the cleared range, so the bonus must depend on the stage's own
  // record and not on the frontier.
  Boot({.cleared = second.stageNum, .adsRemoved = true});

  Clear(first.stageNum, 1);
  WatchTheStars();
  EXPECT_THAT(Buttons(), ElementsAre("SpecialStageBonusPopup/Ok"));
  EXPECT_THAT(Labels(), Contains("+" + std::to_string(first.bonusGold)));
  Choose("Ok");
  EXPECT_THAT(Popups(), ElementsAre(HasSubstr("GameResultPopup")));
  EXPECT_EQ(Gold(), first.bonusGold + Pay(1));

  // On the second clear the result opens directly, with no bonus popup before it and no further
  // gold.
  Clear(first.stageNum, 1);
  EXPECT_THAT(Popups(), ElementsAre(HasSubstr("GameResultPopup")));
  EXPECT_EQ(Gold(), first.bonusGold + Pay(1));

  Clear(second.stageNum, 1);
  Play("wait 1 \n tap SpecialStageBonusPopup/Double \n wait 7");
  EXPECT_THAT(Popups(), ElementsAre(HasSubstr("GameResultPopup")));
  // The first bonus once, the second doubled by its video, and the first star of each of the two
  // stages.
  EXPECT_EQ(Gold(), first.bonusGold + 2 * second.bonusGold + 2 * Pay(1));
  Restart();
  Play("boot");
  // The water of the second bonus is doubled as well, and the restart shows that it was saved.
  EXPECT_EQ(Text("air"), (first.bonusWater + second.bonusWater * 2).ToString());
}

}  // namespace
}  // namespace velmorra
