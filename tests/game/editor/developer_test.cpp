/*
 * Plays the game with its developer aids switched off, then on. With default settings neither the
 * code entry nor the frame rate may show; other tests pass settings before the start and expect
 * the aid to appear. Scripts given to Play tap, type and check in order, and the C++ lines then
 * read the live objects, the saved data and the log.
 */
#include "core/game_manager.h"
#include "core/save/security_prefs.h"
#include "editor/developer/cheat_stage.h"
#include "editor/developer/hud_fps.h"
#include "editor/developer/probes.h"
#include "game/stage/stage_flow_fixture.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

using DeveloperPanelTest = MapTest;
using DeveloperSwitchesTest = StageFlowTest;

TEST_F(DeveloperPanelTest, AsShippedNothingShowsOrOpens) {
  StartOnMap(3);
  EXPECT_THAT(Buttons(), Not(Contains(HasSubstr("AccessCode"))));
  EXPECT_THAT(Labels(), Not(Contains(HasSubstr("FPS"))));
  driver.engine().root().GetInChildren<CheatStage>()->SubmitPassword("");
  EXPECT_THAT(Popups(), Not(Contains("CheatStagePopup")));
}

TEST_F(DeveloperPanelTest, TheCodeOpensItAndTheResetLasts) {
  UseSettings(R"({"accessCode": "13572468"})");
  // The seeded save gives the reset something to clear: an uncovered item, and a stage 600 that
  // has both scores and a play count.
  StartOnMap(3, [] {
    SecurityPrefs::SetString("BestStartData", "333");
    SecurityPrefs::SetBool("ItemCovers1", false);
    GameData().SSD_Save(600, {.BestScore = 900, .BestStartCnt = 2, .TotalPlayCnt = 7});
  });
  // A wrong code opens nothing, and back closes the cheat popup without bringing up the quit popup
  // behind it. The 1000 gold seen after the reset must not outlive the restart, which boots
  // straight into a stage with 0.
  Play(R"(tap Threematch/AccessCode
          type 135724689
          expect popups lacks CheatStagePopup
          tap Threematch/AccessCode
          type 13572468
          back
          expect popups lacks CheatStagePopup
          expect popups lacks GameQuitPopup
          tap Threematch/AccessCode
          type 13572468
          tap CheatStagePopup/Reset
          tap CheatStagePopup/Close
          expect gold == 1000
          restart
          boot
          expect screen == ThreeMatch
          expect buttons lacks Threematch/AccessCode
          expect gold == 0
          expect stars == 0
          expect cleared == 0)");
  GameData& data = GameManager::Instance->GameData;
  EXPECT_EQ(data.GetBestStarCount(1), 0);
  // The reset drops the best score and start count but keeps the 7 plays.
  EXPECT_EQ(data.SSD_GetData(600), SSD{.TotalPlayCnt = 7});
  EXPECT_TRUE(data.CashItemCover[1]);
}

TEST_F(DeveloperPanelTest, TheProbesLogWhatTheyFind) {
  StartOnMap(3);
  // The node has no text component, so the probe complains; over a second of frames it may do so
  // just once.
  driver.engine().root().AddChild("Unlabelled").Add<HUDFPS>();
  Play("wait 1");
  EXPECT_THAT(logLines, Contains(HasSubstr("needs a GUIText component")).Times(1));

  // The count is set by hand to make the average predictable: 2500 / 10,000 = 0.25.
  TestScript::LoopCnt = 2500;
  TestScript::ShowTestLog();
  EXPECT_THAT(logLines.back(), testing::EndsWith("roof count per once : 0.25"));
}

TEST_F(DeveloperSwitchesTest, ShowTheFrameRateAndTheMovesLeft) {
  UseSettings(R"({"showFrameRate": true, "showLeftMove": true})");
  Ship(5, SmallStage(4, 3));
  Boot({.cleared = 4});
  Play("start 5");
  EXPECT_THAT(Labels(), Contains("60.00 FPS"));
  Play(kMatchReds);
  // Labels are read anew on each poll, because the move count need not have changed as soon as the
  // match is made.
  const auto shown = [this] {
    return testing::Value(Labels(), Contains(testing::EndsWith(" LeftMove : 3")));
  };
  EXPECT_TRUE(driver.RunUntil(shown, 30));
}

}  // namespace
}  // namespace velmorra
