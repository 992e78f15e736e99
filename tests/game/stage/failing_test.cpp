/*
 * Runs stages out of moves and follows the offer to continue: its price in gold, the free video in
 * its place, and the ways out through giving up or replaying. Fail brings a test up to the first
 * offer, and PlayOut uses up the moves of each continue to reach the next one. WithoutVideos has
 * to be called before Fail, since the settings must be in place when the game boots.
 */
#include "game/stage/stage_flow_fixture.h"
#include "services/ads/ad_manager.h"
#include "shell/shortcuts.h"
#include "stage/popups/prices.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class FailingTest : public StageFlowTest {
 protected:
  /// Runs a stage out of moves.
  void Fail(int stage, const Player& player) {
    // One move and a target far out of reach, so playing out always ends in the offer.
    Ship(stage, SmallStage(1, 999));
    Boot(player);
    Play("start " + std::to_string(stage));
    PlayOut();
    ASSERT_EQ(TopPopup(), "GameContinuePopup");
  }

  // With no video to watch, the offer asks for gold from the start.
  void WithoutVideos() {
    UseSettings(R"({"services": {"standIns":
                    {"AdMobVideo": "Empty", "AudienceVideo": "Empty", "ThirdVideo": "Empty"}}})");
  }

  // Failures count from 1 and the price columns from 0, so the first failure reads column 0.
  static int Price(int failure) { return PriceAt(PriceRow::Continue, failure - 1); }
};

TEST_F(FailingTest, ContinuesCostMoreAndGiveMoreUntilThePlayerGivesUp) {
  WithoutVideos();
  Fail(21, {.cleared = 20, .gold = 5000});
  // The loop below could not tell the offers apart if their prices were equal.
  ASSERT_LT(Price(1), Price(2));
  ASSERT_LT(Price(2), Price(3));

  struct Offer {
    int price, bombs, rainbows;
  };
  // The fourth round repeats the third: from then on, price and gifts stay the same.
  for (const auto& [price, bombs, rainbows] :
       {Offer{Price(1), 0, 0}, Offer{Price(2), 1, 0}, Offer{Price(3), 1, 1}, Offer{Price(3), 1, 1}}) {
    const int64_t gold = Gold();
    // Special pieces from earlier rounds may still lie on the board, so only the increase is
    // compared.
    const int hadBombs = Count(ItemType::Bomb);
    const int hadRainbows = Count(ItemType::Rainbow);
    EXPECT_THAT(Labels(), Contains(std::to_string(price)));
    Choose("Continue");
    EXPECT_EQ(Gold(), gold - price);
    EXPECT_EQ(Number("board/moves"), 5);
    EXPECT_EQ(Count(ItemType::Bomb), hadBombs + bombs);
    EXPECT_EQ(Count(ItemType::Rainbow), hadRainbows + rainbows);
    PlayOut();
  }

  Choose("End");
  EXPECT_THAT(Popups(), ElementsAre("GameOverPopup"));
  // Four continues and the final surrender count as a single failure.
  EXPECT_EQ(Record(21).TotalFailCnt, 1);
  Play(R"(tap GameOverPopup/Exit
          expect popups has InterstitialPopup
          expect screen == WorldMap
          wait 4
          expect popups == []
          expect cleared == 20)");
}

TEST_F(FailingTest, TheFirstStagesContinueForFreeAndBackLeadsToAReplay) {
  // Stage 20 still continues for free, while the tests with prices use stage 21. The 7 gold must
  // stay untouched.
  Fail(20, {.cleared = 19, .gold = 7, .adsRemoved = true});
  EXPECT_THAT(Labels(), Contains("FREE"));
  Choose("Continue");
  EXPECT_EQ(Gold(), 7);
  PlayOut();
  Play("back \n settle");
  Choose("Replay");
  EXPECT_THAT(Popups(), ElementsAre("MissionPopup"));
  EXPECT_EQ(Number("board/score"), 0);
}

TEST_F(FailingTest, ATimeBombHasItsOwnOffer) {
  Stage stage = SmallStage(9, 999);
  stage.items[60] = ItemType::TimeBomb;
  // The bomb goes off after the first swap, with 8 moves left. Continuing therefore adds no moves
  // but gives the bomb 5 new turns.
  stage.TimeBomb_FirstCount = 1;
  Ship(2, stage);
  Boot({.cleared = 1});
  Play("start 2 \n swap 3 4 3 3 \n settle");
  EXPECT_THAT(Labels(), Contains(Localized(47)));
  Choose("Continue");
  Play("expect board/moves == 8 \n expect board/cells/60/turns == 5");
}

TEST_F(FailingTest, APriceTableCutShortCostsAnErrorAndNotTheGame) {
  WithoutVideos();
  Fail(21, {.cleared = 20, .gold = 5000});
  // Only rows 0 and 1 remain, so looking up the price in row 2 has to end in a logged error with
  // the offer still working.
  Tables().m_buyprice.resize(2);
  Choose("Continue");
  PlayOut();
  EXPECT_EQ(TopPopup(), "GameContinuePopup");
  EXPECT_THAT(TakeErrors(), testing::Contains("Table/8_buyprice has no row 2"));
}

TEST_F(FailingTest, OnlyAWatchedVideoPaysForAContinue) {
  Fail(21, {.cleared = 20, .gold = 5000});
  // A skipped video leaves the offer open with no moves; a video watched to its end gives 5 moves
  // and takes no gold.
  Play(R"(expect labels has Free
          tap GameContinuePopup/Continue
          wait 1
          tap VideoPopup/Skip
          wait 2
          expect popups == ["GameContinuePopup"]
          expect board/moves == 0

          tap GameContinuePopup/Continue
          wait 6
          settle
          expect popups == []
          expect board/moves == 5
          expect gold == 5000)");
  PlayOut();
  // The free video is offered once: after it has paid for a continue, the next failure no longer
  // shows it.
  EXPECT_THAT(Labels(), Not(Contains("Free")));
}

TEST_F(FailingTest, AVideoThatHasGoneShowsThePriceBeforeItIsCharged) {
  Fail(21, {.cleared = 20, .gold = 5000});
  // Removed after the offer has opened with its free video. The first press may only switch the
  // offer to the price, and the second one pays it.
  AdManager::Instance->AdManagers.clear();
  Choose("Continue");
  EXPECT_EQ(Gold(), 5000);
  EXPECT_THAT(Labels(), Contains(std::to_string(Price(1))));
  Choose("Continue");
  EXPECT_EQ(Gold(), 5000 - Price(1));
}

TEST_F(FailingTest, OneGoldShortOpensTheShopAndTheExactPricePays) {
  WithoutVideos();
  Fail(21, {.cleared = 20});
  Progress().AddGold(Price(1) - 1);
  Choose("Continue");
  EXPECT_THAT(Popups(), ElementsAre("GameContinuePopup", "ShopPopup"));
  // Makes up the exact price, so the same offer now goes through and leaves 0 gold.
  Progress().AddGold(1);
  Play("back \n settle");
  Choose("Continue");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Gold(), 0);
}

TEST_F(FailingTest, AClosingOfferTakesNoSecondPressAndNoBackKey) {
  WithoutVideos();
  Fail(21, {.cleared = 20, .gold = 5000});
  // A second press that got through would show as a second price paid.
  TapTwiceAndGoBack("GameContinuePopup/Continue");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(Gold(), 5000 - Price(1));
  EXPECT_EQ(Number("board/moves"), 5);
}

}  // namespace
}  // namespace velmorra
