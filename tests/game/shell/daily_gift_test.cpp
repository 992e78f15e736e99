/*
 * Follows the daily gift from its button on the map through the offer to double it for a video.
 * Cancel takes the single gift, OK followed by the whole video takes the double one, and anything
 * else must leave the gift pending. Balances are mostly read after a reopening or a new launch, so
 * that they come from the save and not from what the screen shows.
 */
#include "shell/shortcuts.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;

class DailyGiftTest : public MapTest {
 protected:
  DailyGiftTest() { StartOnMap(5); }
  void PressGet() { Play("tap WorldMap/DailyGift\nwait 0.5\ntap DailyGiftPopup/Get\nwait 0.7"); }
  void TakeSingle() {
    PressGet();
    Play("tap TwoButtonPopup_OnlyText/Cancel");
  }
  // The clock moves by whole days, and the map is opened anew to take in the new date. With 0 days
  // it is only reopened.
  void NextDay(int days = 1) {
    driver.MoveClock(days * 86'400);
    Reopen();
  }
};

TEST_F(DailyGiftTest, PaysAWeekOfGiftsAndStartsAgainOnTheEighthDay) {
  // Gold and boosters are the balances after the day, not the gift itself. From 1000 gold and two
  // of each booster, day one pays 50 gold; day two pays one booster, doubled to two; day three
  // pays 100 gold, doubled to 200. The eighth day pays 50 again, as the first did.
  struct Day {
    int daysLater;
    bool doubled;
    int gold;
    std::vector<int> boosters;
  };
  // Missed days do not reset the cycle.
  const Day days[] = {{0, false, 1050, {2, 2, 2}}, {1, true, 1050, {4, 2, 2}},  {1, true, 1250, {4, 2, 2}},
                      {4, false, 1250, {4, 3, 2}}, {1, false, 1400, {4, 3, 2}}, {1, false, 1400, {4, 3, 3}},
                      {1, true, 2000, {8, 3, 3}},  {1, false, 2050, {8, 3, 3}}};
  for (const Day& day : days) {
    NextDay(day.daysLater);
    Play("expect labels has !");
    PressGet();
    Play(day.doubled ? "tap TwoButtonPopup_OnlyText/OK" : "tap TwoButtonPopup_OnlyText/Cancel");
    if (day.doubled) WatchVideo();
    Play("wait 3\nexpect buttons lacks DailyGiftPopup/Get");
    EXPECT_FALSE(IsInputLocked());

    // The gift must be in the save by now, and the mark on the map must stay away after the
    // reopening.
    Reopen();
    EXPECT_EQ(Gold(), day.gold);
    EXPECT_EQ(Boosters(), day.boosters);
    Play("expect labels lacks !\ntap WorldMap/DailyGift\nwait 0.5\nexpect buttons lacks DailyGiftPopup/Get");
  }
}

TEST_F(DailyGiftTest, BackingOutOrSkippingTheVideoLeavesTheGiftPending) {
  PressGet();
  Play(R"(back
          wait 0.5
          tap DailyGiftPopup/Get
          wait 0.7
          tap TwoButtonPopup_OnlyText/OK
          wait 1
          tap VideoPopup/Skip
          wait 1
          expect buttons has DailyGiftPopup/Get
          expect gold == 1000)");
}

// Cancel on the gift's own offer would pay the single gift. An answer still waiting from that
// offer would therefore pay when the free coin is declined.
TEST_F(DailyGiftTest, DecliningAnotherOfferDoesNotClaimTheGift) {
  PressGet();
  Play(R"(tap TwoButtonPopup_OnlyText/OK
          wait 1
          tap VideoPopup/Skip
          wait 1
          back
          wait 5
          tap WorldMap/FreeCoin
          wait 0.5
          tap TwoButtonPopup/Cancel
          wait 2
          expect gold == 1000)");
  EXPECT_TRUE(GameManager::Instance->isNewDailyGift);
}

TEST_F(DailyGiftTest, AKillBeforeTheSecondRewardShowsLosesNothing) {
  // Six gifts already taken make this one the seventh, which pays two rewards: 300 gold and two of
  // the first booster.
  Progress().DailyGiftTimes.assign(6, DateTime::Of({2026, 1, 1}));
  TakeSingle();
  // The kill follows the tap at once, so both rewards must have been saved before the second one
  // is shown.
  driver.Kill();
  driver.Launch();
  Play("boot\nwait 3\nexpect labels lacks !\nexpect gold == 1300");
  EXPECT_THAT(Boosters(), ElementsAre(4, 2, 2));
}

TEST_F(DailyGiftTest, TheSecondRewardShowsAMomentAfterTheFirst) {
  Progress().DailyGiftTimes.assign(6, DateTime::Of({2026, 1, 1}));
  TakeSingle();
  const Node& gain = Engine::Get().root().Child("ItemGain");
  // The two waits bracket the delay: the second reward is hidden 0.4 seconds after the tap and
  // shown by 0.7.
  Play("wait 0.4");
  EXPECT_FALSE(gain.IsShown());
  Play("wait 0.3");
  EXPECT_TRUE(gain.IsShown());
}

}  // namespace
}  // namespace velmorra
