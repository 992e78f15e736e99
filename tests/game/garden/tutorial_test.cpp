/*
 * Plays the garden's tutorial through the same buttons a player taps. StartTutorial clears the
 * saved mark that it was done and opens the map, and script lines then tap, wait and check which
 * buttons can be reached. A missing WorldMap/Shop button is the sign that the tutorial still holds
 * the map. Three of the tests end with a restart that must bring the button back, which shows that
 * the end of the tutorial was saved.
 */
#include "core/save/security_prefs.h"
#include "core/save/serializer.h"
#include "engine/platform/host.h"
#include "stage/popups/stage_exits.h"
#include "support/game/garden_fixture.h"

namespace velmorra {
namespace {

class GardenTutorialTest : public GardenTest {
 protected:
  void StartTutorial(const std::function<void()>& seedMore = {}) {
    StartOnMap(1, [&] {
      // Runs before the map starts. The test's own seeds come last, so they can override these
      // two.
      SecurityPrefs::DeleteKey("IsGardenTutorialDone");
      SecurityPrefs::SetBool("IsAlreadyReachedWorldMap", true);
      if (seedMore) seedMore();
    });
  }

  /// The button of the tutorial's layer whose name ends so.
  std::string Named(const std::string& ending) {
    for (const std::string& button : Buttons()) {
      if (button.ends_with(ending)) return button;
    }
    // A word instead of an empty string, so that a test can compare with it and a failed tap names
    // it.
    return "none";
  }

  void ExpectNoTutorialAfterARestart() {
    Reopen();
    Play("expect buttons has WorldMap/Shop");
  }
};

TEST_F(GardenTutorialTest, LeadsToTheFirstSowingEvenAcrossAPause) {
  StartTutorial();
  // The pause falls while the plant list is open, and Sow0 must still take a tap a second after
  // the resume.
  Play(R"(expect buttons lacks WorldMap/Shop
          tap WorldMap/Garden
          wait 0.6
          expect buttons lacks GardenPopup/Slot2
          drag 180 450 180 100
          wait 1
          tap GardenPopup/Slot1
          wait 0.6
          expect buttons lacks PlantListPopup/Close
          pause
          resume
          wait 1
          tap PlantListPopup/Sow0
          wait 12
          expect labels has GR 1
          expect buttons has GardenPopup/Slot2)");
  EXPECT_EQ(TimesSent("g_tutorial"), 3);
  ExpectNoTutorialAfterARestart();
}

TEST_F(GardenTutorialTest, OpensTheGardenOnceAndEndsIfThePotIsSown) {
  StartTutorial([] {
    const std::vector<PlantSlotContainerData> rows{{{Grown(0)}}};
    SecurityPrefs::SetString("GardenSlotDatas", Serializer::ObjectToStringSerialize(rows));
    // One pot is grown and the garden closed 200 seconds ago, which is the time away behind the
    // check for at least 200 air.
    SecurityPrefs::SetString("GardenCloseTime", LocalNow().AddSeconds(-200).ToSlashed());
  });
  Play("tap WorldMap/Garden\nwait 0.7\nexpect buttons has GardenPopup/Close");
  EXPECT_GE(Air(), 200);
  EXPECT_EQ(TimesSent("g_enter"), 1);
  ExpectNoTutorialAfterARestart();
}

TEST_F(GardenTutorialTest, CutShortByAStageItBeginsAgainOnTheMap) {
  StartTutorial();
  // The stage starts while the tutorial is still waiting on the map, before any of its steps is
  // done.
  Play(R"(start 2
          expect buttons lacks WorldMap/Garden)");
  LeaveStage();
  Play(R"(wait 1
          expect buttons lacks WorldMap/Shop
          tap WorldMap/Garden
          wait 0.6
          expect buttons lacks GardenPopup/Slot2
          tap GardenPopup/Slot1)");
}

TEST_F(GardenTutorialTest, SkippingLeavesNothingBehind) {
  StartTutorial();
  // Named reads the buttons on screen while this script is being put together, so StartTutorial
  // must have run before.
  Play("tap " + Named("TutorialNext") + "\nwait 0.6\nexpect popups has GardenPopup\nback\nwait 0.3");
  EXPECT_EQ(Named("TutorialSkip"), "none");
  // With the tutorial gone, the plant list may be closed again, and an open popup hides the
  // buttons of the garden and the map below it.
  Play(R"(tap GardenPopup/Slot1
          wait 0.6
          tap PlantListPopup/Close
          wait 0.4
          tap GardenPopup/AirShop
          wait 0.4
          expect buttons lacks GardenPopup/Slot1
          expect buttons lacks WorldMap/Garden)");
  EXPECT_EQ(TimesSent("g_tutorial"), 2);
  ExpectNoTutorialAfterARestart();
}

}  // namespace
}  // namespace velmorra
