/*
 * Checks the box that flies across a stage and pays a prize for watching a video. The tests play
 * one small board under different stage numbers, wait for the box with RunUntil, and for the
 * prizes tap it, accept the offer and watch the video. Win puts a single possible prize into the
 * table, so that the draw has one outcome.
 */
#include "shell/rewards/reward_box.h"

#include "board/turn/match_manager.h"
#include "engine/data/resources.h"
#include "shell/shortcuts.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;

class RewardBoxTest : public MapTest {
 protected:
  static constexpr double kLongestDelay = 120;

  /// Plays stage 1's board under another number, with a box that is sure to be drawn.
  void StartAs(int stage) {
    // The number and the chance are changed once the stage is running, so ReStart must come last
    // to make the box take them in.
    Play("start " + *Resources::Locate("Data/Stage/1"));
    MatchManager::Instance->m_StageIndex = stage;
    RewardBox::Instance->Percentage = 100;
    RewardBox::Instance->ReStart();
  }
  bool BoxComesWithin(double seconds) {
    return driver.RunUntil([] { return RewardBox::Instance->Child("FlyingBox").IsShown(); }, seconds);
  }
  void Win(const FreeBox& prize) {
    // The row without a weight can never be drawn.
    Tables().m_FreeBoxlist = {{.kind = "gold_01", .reward = 999}, prize, {.kind = "gold_01", .reward = 999}};
    StartAs(23);
    ASSERT_TRUE(BoxComesWithin(kLongestDelay));
    // Eight seconds after it appeared the box is still in flight and can be tapped.
    Play("wait 8\ntap ThreeMatch/FlyingBox\nwait 0.5\ntap TwoButtonPopup/OK");
    WatchVideo();
  }
};

TEST_F(RewardBoxTest, FliesOnceFromStage23On) {
  StartOnMap(30);
  StartAs(22);
  EXPECT_FALSE(BoxComesWithin(kLongestDelay));

  StartAs(23);
  // The box must not come in the first 29.9 seconds, but must be there within the 120 seconds in
  // all.
  EXPECT_FALSE(BoxComesWithin(29.9));
  EXPECT_TRUE(BoxComesWithin(kLongestDelay - 30));
  // Lets the flight end first, or RunUntil would find the same box again. After that none may come
  // for another 240 seconds.
  driver.Wait(21.1);
  EXPECT_FALSE(BoxComesWithin(2 * kLongestDelay));
}

TEST_F(RewardBoxTest, PaysEachKindOfPrizeForAVideo) {
  StartOnMap(30);
  Win({.type = 1, .kind = "item_03", .reward = 2, .rate1 = 1});
  EXPECT_THAT(Boosters(), ElementsAre(2, 2, 4));

  // Win starts the same board afresh, and no move has been made on this one, so its count is also
  // the count the new board begins with.
  const int64_t moves = Number("board/moves");
  Win({.type = 2, .kind = "extra_moves", .reward = 3, .rate1 = 1});
  EXPECT_EQ(Number("board/moves"), moves + 3);

  Win({.type = 0, .kind = "gold_02", .reward = 50, .rate1 = 1});
  // Gold is the prize that is confirmed in a popup of its own.
  Play("wait 0.5\nexpect labels has +50\ntap OneButtonPopup/OK\nwait 0.5\nexpect popups lacks VideoPopup");
  EXPECT_EQ(Gold(), kStartingGold + 50);
}

}  // namespace
}  // namespace velmorra
