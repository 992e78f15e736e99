/*
 * Follows what happens after stage 10 is won for the first time. The constructor plays the stage
 * up to its result popup, and each test leaves that popup in another way: back to the map, on to
 * the next stage, by quitting, or by entering a stage during the reveal. Whatever the way,
 * ExpectAllPaidAfterARestart must find the same balance and stage 11 open.
 */
#include "game/stage/stage_flow_fixture.h"
#include "shell/shortcuts.h"
#include "stage/popups/prices.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A stage with a gold box, played from its button up to the result popup.
class FirstClearTest : public StageFlowTest {
 protected:
  FirstClearTest() {
    // Stage 10 is the one to win, 11 the one it unlocks, and 9 an older one for the test that
    // enters a stage during the reveal.
    for (const int stage : {9, 10, 11}) Ship(stage, SmallStage(1, 3));
    Boot({.cleared = 9, .adsRemoved = true});
    Play("tap WorldMap/Stage10\nsettle");
    Choose("Play");
    Play(kMatchReds);
    Play("settle\nwait 4");
  }

  void ExpectAllPaidAfterARestart() {
    Play("restart\nboot\nsettle\nexpect buttons has WorldMap/Stage11\nexpect cleared == 10");
    // The balance must equal the star's price plus the gold of the box, so a box paid twice fails
    // here just as a lost one does.
    EXPECT_EQ(Gold(), PriceAt(PriceRow::Star, 0) + Tables().m_GoldBoxStage.front().gold);
    EXPECT_THAT(Popups(), IsEmpty());
  }
};

TEST_F(FirstClearTest, RevealsOpensTheBoxAndUnlocks) {
  Choose("Close");
  EXPECT_THAT(Popups(), ElementsAre("SpecialGiftPopup"));
  Choose("OK");
  Play("expect buttons has WorldMap/Stage11\nexpect labels has " + std::to_string(Gold()));
  ExpectAllPaidAfterARestart();
}

TEST_F(FirstClearTest, GoingStraightOnPaysTheBox) {
  Choose("Next");
  EXPECT_THAT(Popups(), ElementsAre("MissionPopup"));
  ExpectAllPaidAfterARestart();
}

TEST_F(FirstClearTest, QuittingAtTheResultPaysTheBox) {
  ExpectAllPaidAfterARestart();
  // The second restart must find nothing left to pay.
  ExpectAllPaidAfterARestart();
}

TEST_F(FirstClearTest, StartingAStageDuringTheRevealLeavesNothingStuck) {
  Play("back");
  // Stops at the first moment the reveal locks the input, so that the next tap falls into the
  // middle of it.
  ASSERT_TRUE(driver.RunUntil(IsInputLocked, 5));
  Play("tap WorldMap/Stage9\nsettle");
  Choose("Play");
  Play("back\nsettle");
  Choose("Quit");
  Play("expect buttons has WorldMap/Stage11");
  ExpectAllPaidAfterARestart();
}

}  // namespace
}  // namespace velmorra
