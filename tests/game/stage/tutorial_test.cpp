/*
 * Plays stages with tutorial pages and checks which touches a page lets through, what turns it and
 * what ends the tutorial. The pages are pieces of JSON that a test joins with commas; Start ships
 * them with the stage, boots with the stage before it cleared and enters. The tests then act
 * through scripts or on TutorialManager directly, and ask IsTutorial whether it is over.
 */
#include "board/turn/match_manager.h"
#include "engine/draw/placement.h"
#include "game/stage/stage_flow_fixture.h"
#include "shell/shortcuts.h"
#include "stage/popups/stage_exits.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The two cells marked for touch are those of the swap that lines up the reds on SmallStage. The
// talk page below has nothing to touch.
const std::string kSwapPage =
    R"({"text": 1450, "seeds": ["ORANGE", "ORANGE"],
        "cells": [[2, 3], {"at": [3, 4], "touch": true}, {"at": [3, 3], "touch": true}]})";
const std::string kTalkPage = R"({"text": 1451, "targets": [{"element": "Goals", "arrow": true}]})";

class TutorialTest : public StageFlowTest {
 protected:
  void Start(int number, const Stage& stage, const std::string& pages) {
    Ship(number, stage, pages);
    // The negative number gives two boosters of each kind, still locked, so a test can see a stage
    // or its pages unlock one.
    Boot({.cleared = number - 1, .boosters = -2});
    Play("start " + std::to_string(number) + "\n wait 0.3");
  }
  static bool IsTutorial() { return TutorialManager::Instance->IsTutorial(); }
};

TEST_F(TutorialTest, ASwapPageAllowsOnlyItsMoveAndSeedsTheRefill) {
  Start(2, SmallStage(9, 99), kSwapPage + "," + kTalkPage + R"(, {"text": 1452, "page": 11})");
  EXPECT_THAT(Buttons(), ElementsAre("Threematch/TutorialSkip"));
  // This swap is not the one on the page. The board stays in Wait, and no switching has begun.
  Play("swap 5 4 5 5 \n wait 0.05 \n expect board/step == Wait");
  EXPECT_FALSE(MatchManager::Instance->isSwitching);

  Play("swap 3 4 3 3 \n settle \n wait 0.3 \n expect board/moves == 8");
  const auto& cells = MatchManager::Instance->m_ListBoard;
  const auto isOrange = [](const Board* c) { return c->m_Item && c->m_Item->m_Color == ColorType::ORANGE; };
  // SmallStage does not refill with orange, so the two pieces can come only from the page's seeds.
  EXPECT_EQ(std::ranges::count_if(cells, isOrange), 2);
  for (const Board* cell : cells) EXPECT_GT(cell->m_Item ? cell->m_Item->node().Position().z : 0, -5);

  EXPECT_THAT(Labels(), Contains(Localized(TutorialLayer::kFinishText)));
  Play("tap Threematch/TutorialNext \n wait 0.5");
  EXPECT_FALSE(IsTutorial());
}

TEST_F(TutorialTest, ASecondNextTurnsNoSecondPageAndBackSkipsTheRest) {
  Start(2, SmallStage(9, 99), kTalkPage + "," + kSwapPage + "," + kTalkPage);
  TutorialManager::Instance->OnNextButtonClicked();
  // The second call arrives while the page is turning. Had it counted, the third page with text
  // 1451 would show instead of 1450.
  TutorialManager::Instance->OnNextButtonClicked();
  Play("wait 0.6");
  EXPECT_THAT(Labels(), Contains(Localized(1450)));
  // The back key is taken by the tutorial, so no pause popup opens.
  Play("back \n wait 0.5 \n expect popups == [] \n expect buttons has ThreeMatch/Pause");
  EXPECT_FALSE(IsTutorial());
}

TEST_F(TutorialTest, AMoveThatWinsOrLosesTheStageEndsIt) {
  // The swap is the stage's single move. With a goal of 3 it wins and with 99 it loses, and in
  // both cases the talk page must not follow.
  for (const int reds : {3, 99}) {
    Start(2, SmallStage(1, reds), kSwapPage + "," + kTalkPage);
    Play("swap 3 4 3 3 \n settle");
    EXPECT_NE(TopPopup(), "");
    EXPECT_FALSE(IsTutorial());
  }
}

TEST_F(TutorialTest, NoPageFollowsToTheMap) {
  Start(2, SmallStage(9, 99), kTalkPage + "," + kTalkPage);
  LeaveStage();
  Play("wait 1 \n expect buttons lacks Threematch/TutorialSkip");
  EXPECT_FALSE(IsTutorial());
}

TEST_F(TutorialTest, PagesUnlockABoosterAndLeadThroughItsUse) {
  Start(6, SmallStage(9, 99), R"({"text": 1450, "targets": [{"element": "Hammer", "arrow": true}]},
                                 {"text": 1451, "targets": [{"element": "Hammer", "touch": true}]},
                                 {"text": 1452, "cells": [{"at": [6, 6], "touch": true}]})");
  // Each page lets one thing through: Next, then the hammer, then cell (6,6). The tap on (2,2)
  // spends nothing, so the count stays at 2 until the right cell is tapped.
  Play(R"(tap Threematch/TutorialNext
          wait 0.6
          tap ThreeMatch/C_Item1
          wait 0.6
          tap-cell 2 2
          expect boosters == [2,2,2]
          tap-cell 6 6
          expect boosters == [1,2,2]
          settle
          wait 0.1)");
  EXPECT_FALSE(IsTutorial());
}

TEST_F(TutorialTest, AOnePointPageHoldsTheFingersTipStillOnItsPoint) {
  for (const auto* page : {R"({"text": 1450, "cells": [{"at": [6, 6], "touch": true}]})",
                           R"({"text": 1450, "targets": [{"element": "Hammer", "touch": true}]})"}) {
    Start(6, SmallStage(9, 99), page);
    const Node& finger = TutorialManager::Instance->layer().Child("Finger");
    const std::vector<Vec2> points = TutorialManager::Instance->TouchPoints();
    ASSERT_EQ(points.size(), 1) << page;
    // The waits add up, so the finger is checked at 0, 0.2 and 0.7.
    for (const double wait : {0., 0.2, 0.5}) {
      driver.Wait(wait);
      EXPECT_TRUE(finger.IsShown()) << page;
      EXPECT_LT(glm::distance(LocalToScreen(finger)(TutorialLayer::kFingerTip), points[0]), 0.5) << page;
    }
  }
}

TEST_F(TutorialTest, AStageWithoutPagesUnlocksItsBoosterAtOnceAndForGood) {
  Ship(2, SmallStage(9, 99));
  Start(11, SmallStage(9, 99), "");
  EXPECT_THAT(Buttons(), Contains("ThreeMatch/C_Item2"));
  Restart();
  // A plain boot keeps the save, whereas Boot would write the locks anew. The unlocked second
  // booster is there on stage 2 as well, and the first stays locked.
  Play("boot \n start 2 \n expect buttons has ThreeMatch/C_Item2");
  EXPECT_THAT(Buttons(), Not(Contains("ThreeMatch/C_Item1")));
}

TEST_F(TutorialTest, EveryShippedPageHasItsText) {
  Boot({});
  // Without this check an empty table would pass, as the loop would have nothing to look at.
  ASSERT_FALSE(TutorialManager::Instance->tutorialDatas.empty());
  for (const TutorialInfo& page : TutorialManager::Instance->tutorialDatas) {
    EXPECT_TRUE(Tables().HasText(page.m_TextTableIndex)) << page.m_Stage << ", page " << page.m_Page;
  }
}

}  // namespace
}  // namespace velmorra
