/*
 * Leaves the garden for a set time and checks how much air its plants earned meanwhile. Short
 * absences are paid directly, while long ones raise a popup whose amount can be collected or
 * tripled by a video. Collected air flies to the balance before it counts, so several tests
 * interrupt it and check that it is neither lost nor paid twice. Plants go on yielding during the
 * checks, hence the margins.
 */
#include "core/save/security_prefs.h"
#include "garden/screen/garden_pop.h"
#include "support/game/garden_fixture.h"

namespace velmorra {
namespace {

using Absence = GardenTest;

constexpr int kHour = 3600;
/// The plants yield on while popups open and air flies.
constexpr int kFewTicks = 5;

TEST_F(Absence, AShortOneIsPaidAtOnceAndALongOneIsOffered) {
  StartInGarden({.slots = {Grown(0, 2)}});
  StayAway(180);
  Play("expect popups lacks CollectPopup");
  // Growth 2 yields 2 a second, so 180 s bring 360; the 600 s below bring 1200.
  EXPECT_NEAR(Air(), 360, 2);

  StayAway(600);
  Play("expect labels has 1.20K\nexpect labels has 12H\ntap CollectPopup/Collect");
  // The collected air is still flying and must not be in the balance yet.
  EXPECT_LT(Air(), 400);
  Play("wait 1");
  EXPECT_NEAR(Air(), 360 + 1200, 2 * kFewTicks);
}

TEST_F(Absence, IsCappedAtTwelveHoursAndTripledByAVideo) {
  StartInGarden({.slots = {Grown(0)}});
  // 72,000 s are twenty hours, of which twelve count: 43,200 s at 1 a second, shown as 43.20K.
  Play("restart\nclock 72000\nboot\nwait 3");
  OpenGarden();
  // Skipping the video pays nothing but must bring the offer back, so that a second try can triple
  // it.
  Play(R"(expect labels has 43.20K
          tap CollectPopup/Triple
          wait 1
          tap VideoPopup/Skip
          wait 0.5
          expect popups has CollectPopup
          wait 2
          tap CollectPopup/Triple)");
  WatchVideo();
  Play("wait 1\nexpect popups lacks CollectPopup");
  Reopen();
  EXPECT_NEAR(Air(), 3 * 43'200 + 10, kFewTicks);
}

TEST_F(Absence, APlantThatFinishesMeanwhileEarnsWithoutACap) {
  StartInGarden({.slots = {Growing(0, 35)}});
  StayAway(48 * kHour);
  Play("tap CollectPopup/Collect\nwait 1\nexpect labels has GR 35");
  // Growing takes about one of the 48 hours. The other 47 are paid in full at 531 a second, far
  // beyond the twelve-hour cap.
  EXPECT_NEAR(Air() / 531, 47 * kHour + 10, 10);
}

TEST_F(Absence, AClockSetBackPaysNothing) {
  StartInGarden({.air = 50, .slots = {Grown(0)}});
  StayAway(-5 * kHour);
  Play("expect popups lacks CollectPopup\nexpect air == 50");
}

TEST_F(Absence, AnOfferOutlastsAPauseUnderItsDim) {
  StartInGarden({.cleared = 5, .slots = {Grown(0)}});
  StayAway(2000);
  // A further 900 s pass while the offer is open. They are paid directly and leave the offer at
  // 2000, which quitting then adds.
  Play(R"(pause
          clock 900
          resume
          wait 0.5
          expect labels has 2.00K
          expect buttons == ["CollectPopup/Collect","CollectPopup/Triple"])");
  EXPECT_NEAR(Air(), 900, kFewTicks);
  Reopen();
  EXPECT_NEAR(Air(), 2900, kFewTicks) << "quitting takes the offer";
}

TEST_F(Absence, AirInFlightIsCreditedOnceWhateverInterruptsIt) {
  StartInGarden({.slots = {Grown(0)}});
  int64_t expected = 0;
  for (const auto interruption : {"tap GardenPopup/Close\ntap WorldMap/Garden", "pause\nresume",
                                  "restart\nboot\nwait 1\ntap WorldMap/Garden"}) {
    StayAway(10'000);
    Play("tap CollectPopup/Collect");
    Play(interruption);
    Play("wait 2");
    // A lost or doubled payment would be off by 10,000, well outside the margin.
    EXPECT_NEAR(Air(), expected += 10'000, 30) << interruption;
  }
}

TEST_F(Absence, QuittingWhileAwayKeepsTheTimeSinceThePause) {
  // The game quits without resuming, so the two hours must be counted from the pause.
  StartInGarden({.slots = {Grown(0)}});
  Play("pause\nclock 7200");
  Reopen();
  OpenGarden();
  Play("tap CollectPopup/Collect\nwait 1");
  EXPECT_NEAR(Air(), 7200, 20);
}

TEST_F(Absence, AirAddedBeforeTheGardenOpensJoinsTheStoredBalance) {
  // The stored 10.25 has not been shown yet when air is added; the sum must be 2010.25, not 2000.
  StartOnMap(1, [] { SecurityPrefs::SetString("GardenMyAir", "10.25"); });
  GardenPop::instance->AddMyAir(2000);
  GardenPop::instance->SaveMyAir();
  OpenGarden();
  Play("wait 0.3\nexpect air == \"2010.25\"\nexpect labels has 2.01K");
}

}  // namespace
}  // namespace velmorra
