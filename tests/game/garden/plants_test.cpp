/*
 * Follows garden plants from sowing through growing, yielding and upgrading to removal, largely by
 * tapping as a player would. Time passes through waits, clock changes and restarts, and the air
 * balance shows what was paid or earned. Some tests call a slot directly to reach cases that the
 * buttons do not offer, and others start from saves with unknown plants or damaged values.
 * Reopening between steps shows whether the state was stored.
 */
#include "core/save/security_prefs.h"
#include "garden/rows/plant_slot.h"
#include "garden/screen/garden_pop.h"
#include "support/game/garden_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using Plants = GardenTest;

TEST_F(Plants, AreSownGrowYieldAndAreUpgradedAndRemovedAcrossRestarts) {
  StartInGarden({});
  // The first plant is free and takes ten seconds to grow. About 14.5 s later the balance is 14
  // and the upgrade is out of reach; half a second more makes it 15, which the upgrade spends to
  // the last unit.
  Play(R"(tap GardenPopup/Slot1
          wait 0.5
          expect buttons lacks PlantListPopup/Sow1
          expect labels has Level 3
          tap PlantListPopup/Sow0
          wait 3.5
          expect popups lacks PlantListPopup
          expect labels has 7s
          tap GardenPopup/Slot1
          expect popups == ["GardenPopup"]
          wait 6.7
          expect air == 0
          expect labels has GR 1
          wait 14.2
          tap GardenPopup/Slot1
          wait 0.3
          expect air == 14
          expect buttons lacks PlantInfoPopup/Upgrade
          wait 0.5
          tap PlantInfoPopup/Upgrade
          expect air == 0
          expect labels has Growth : 2
          expect labels has 2 /s
          tap PlantInfoPopup/Close)");
  EXPECT_EQ(YieldOf(5), 10);

  Reopen();
  EXPECT_EQ(Air(), 10);
  OpenGarden();
  Play(R"(expect labels has GR 2
          tap GardenPopup/Slot1
          wait 0.4
          tap PlantInfoPopup/Remove
          wait 0.4
          tap GardenQuestionPopup/Cancel
          wait 0.4
          expect buttons lacks GardenPopup/Close
          tap PlantInfoPopup/Remove
          wait 0.4)");
  // The balance is taken just before the removal, when at most a last yield or so can still come
  // in; a refund would exceed the margin.
  const int64_t before = Air();
  Play("tap GardenQuestionPopup/OK\nwait 3\nexpect buttons has GardenPopup/Close");
  EXPECT_NEAR(Air(), before + 1, 1) << "nothing is refunded";

  Reopen();
  OpenGarden();
  EXPECT_EQ(YieldOf(3), 0);
  // The garden is entered three times, but these first-time events must be sent once, even across
  // restarts.
  for (const auto once : {"g_n_enter", "g_n_anyslot", "g_n_anyplant", "g_n_upgrade", "g_n_remove"}) {
    EXPECT_EQ(TimesSent(once), 1) << once;
  }
  EXPECT_EQ(TimesSent("g_enter"), 3);
}

TEST_F(Plants, ASecondTapOnTheClosingListPaysNothing) {
  StartInGarden({.air = 400});
  Play(R"(tap GardenPopup/Slot2
          wait 0.5
          tap PlantListPopup/Sow1
          tap PlantListPopup/Sow1
          expect air == 239
          wait 0.5)");

  PlantSlot& empty = *GardenPop::instance->GetFirstPlantSlot();
  // Calling the slot directly passes by the buttons' own check, so the slot itself must refuse a
  // price above the balance and an index outside the table.
  for (const int unaffordableOrUnknown : {2, 32, -1}) empty.OnPlantButtonClicked(unaffordableOrUnknown);
  EXPECT_FALSE(empty.Record());
  empty.OnPlantButtonClicked(0);
  // The slot is taken by now, so the second plant must be neither sown nor charged.
  empty.OnPlantButtonClicked(1);
  EXPECT_EQ(empty.Record()->basicDataIdx, 0);
  EXPECT_EQ(Air(), 239);
}

TEST_F(Plants, TheListFollowsTheBalance) {
  StartInGarden({.air = 159, .slots = {Grown(0)}});
  // The price is 161: at 160 the button is still missing, and a second later it appears without
  // the list being reopened.
  Play(R"(tap GardenPopup/Slot2
          wait 1
          expect air == 160
          expect buttons lacks PlantListPopup/Sow1
          wait 1
          expect buttons has PlantListPopup/Sow1)");
}

TEST_F(Plants, AnUpgradeThatTakesTimeYieldsNothingAndGoesOnWhileTheGameIsOff) {
  // The balance covers exactly this upgrade, so any yield during it would show as air above 0.
  StartInGarden({.air = 135, .slots = {Grown(0, 9)}});
  Play(R"(tap GardenPopup/Slot1
          wait 0.3
          tap PlantInfoPopup/Upgrade
          expect popups == ["GardenPopup"]
          wait 20
          expect air == 0
          restart
          clock 60
          boot
          wait 3)");
  OpenGarden();
  // Growing to level 10 takes two minutes. The 20 s before the restart and the 60 s of clock time
  // are not enough, and the wait of 40 s completes them.
  Play("expect labels has GR 9\nexpect air == 0\nwait 40\nexpect labels has GR 10");
  EXPECT_EQ(YieldOf(2), 56);
}

TEST_F(Plants, TheTopLevelHasNoUpgrade) {
  // The balance starts at the largest value a Decimal holds. Two seconds of yield must leave it
  // there and not overflow.
  StartInGarden({.air = Decimal::Max(), .slots = {Grown(0, 40)}});
  EXPECT_THAT(Labels(), Not(Contains(StartsWith("GR"))));
  Play(R"(tap GardenPopup/Slot1
          wait 2
          expect labels has Growth : MAX
          expect buttons lacks PlantInfoPopup/Upgrade)");
  EXPECT_EQ(Text("air"), "79228162514264337593543950335");
}

TEST_F(Plants, AVideoHalvesALongGrowingAndEndsAShortOne) {
  // The first video halves the time to between two and two and a half minutes, and leaving the
  // garden must not undo that. The second ends the rest.
  StartInGarden({.slots = {Growing(0, 15)}});
  Play("tap GardenPopup/Skip");
  WatchVideo();
  EXPECT_THAT(Labels(), Contains(StartsWith("2m 2")));
  StayAway(0);
  EXPECT_THAT(Labels(), Contains(StartsWith("2m 2")));
  Play("tap GardenPopup/Skip");
  WatchVideo();
  Play("expect labels has GR 15\nexpect buttons lacks GardenPopup/Skip");
}

TEST_F(Plants, ASkipThatArrivesLateLeavesTheNextLevelAlone) {
  StartInGarden({.air = 1000, .slots = {Grown(0, 4)}});
  PlantSlot& slot = *GardenPop::instance->GetFirstPlantSlot();
  slot.OnPlantUpgradeClicked();
  // The plant finishes by itself while the video runs, so the reward has nothing left to shorten.
  Play("wait 28\ntap GardenPopup/Skip");
  WatchVideo();
  Play("expect labels has GR 5");
  // These upgrades lead to one that takes time. Its full two minutes show that the late reward was
  // not saved up for it.
  for (int level = 5; level < 10; ++level) slot.OnPlantUpgradeClicked();
  Play("expect labels has 2m 0s");
}

TEST_F(Plants, ARowOpensAtItsStageAndPaysItsBonus) {
  StartInGarden({.cleared = 5, .slots = {Grown(0, 2), Growing(0, 20)}});
  // The bonus is ten minutes of yield from the plants there: (2 + 84) * 600 = 51,600. The second
  // plant counts with its grown yield although it is still growing.
  Play(R"(expect labels has Level 12
          expect buttons lacks GardenPopup/Slot3
          tap GardenPopup/Unlock
          wait 0.4
          expect labels has 51.60K
          tap CollectPopup/Collect
          wait 1.1
          expect buttons has GardenPopup/Slot3)");
  EXPECT_NEAR(Air(), (2 + 84) * 600, 4);
  Reopen();
  OpenGarden();
  Play("expect buttons has GardenPopup/Slot3\nexpect buttons lacks GardenPopup/Unlock");
}

TEST_F(Plants, ARowThatIsCoveredAgainKeepsItsPlantsAndPaysTheirGrowingOnce) {
  // The row opens at stage 5, but this save has cleared four and already holds a plant in the
  // row's first slot.
  StartInGarden({.cleared = 4, .slots = {{}, {}, Growing(0, 1), {}}});
  Play("expect labels has Level 5");
  StayAway(200);
  const int64_t paid = Air();
  EXPECT_NEAR(paid, 200, 5);
  // Coming back once more right away must not pay the same 200 s again.
  StayAway(0);
  EXPECT_LE(Air(), paid + 1);

  // Reaching stage 5 uncovers the row, and the plant is still in it.
  Launch([] { SecurityPrefs::SetInt("CurrentStage", 5); });
  Play("boot\nwait 3");
  OpenGarden();
  Play("expect labels has GR 1");
}

TEST_F(Plants, OneThatTheTablesLackIsLoggedAndKept) {
  // The table has no plant 32, and growth ends at 40, so neither record can be looked up.
  StartInGarden({.slots = {Grown(32), Grown(0, 41)}});
  StayAway(3600);
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("no plant"))));
  Play(
      "expect air == 0\ntap GardenPopup/Slot2\nwait 0.5\ntap PlantListPopup/Sow0\nwait 0.5\ntap "
      "GardenPopup/Close");
  // The unknown plant keeps its record, while the slot with the impossible growth could be sown
  // anew.
  EXPECT_EQ(StoredSlots()[0]->basicDataIdx, 32);
  EXPECT_EQ(StoredSlots()[1]->growth, 1);
}

TEST_F(Plants, TheTwoResetsTogetherLeaveANewGarden) {
  StartInGarden({.cleared = 5, .air = 900, .slots = {Grown(0), {}, Growing(0, 20), {}}});
  GardenPop::DeleteAllGardenKeys();
  GardenPop::instance->DeleteAllDatas();
  // The plants stop at once in the open garden, and the absence that follows earns nothing, so
  // neither the live nor the stored data may keep them.
  EXPECT_EQ(YieldOf(2), 0);
  StayAway(600);
  Play("expect air == 0\nexpect buttons has GardenPopup/Unlock");
  EXPECT_THAT(StoredSlots(), testing::Each(testing::Eq(std::nullopt)));
}

TEST_F(Plants, ADamagedSaveOpensAnEmptyGarden) {
  StartInGarden({.cleared = 12, .more = [] {
                   SecurityPrefs::SetString("GardenSlotDatas", "AAAA");
                   SecurityPrefs::SetString("GardenMyAir", "lots");
                   SecurityPrefs::SetString("GardenUnlockPlantSlotContainers", "False|perhaps|TRUE");
                 }});
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  Play("expect air == 0\nexpect buttons has GardenPopup/Slot1\ntap GardenPopup/Close");
  // The first flag is true whatever was stored, an unreadable one counts as false, TRUE is read
  // regardless of case, and missing ones are filled in as false.
  EXPECT_THAT(SecurityPrefs::GetString("GardenUnlockPlantSlotContainers"),
              StartsWith("True|False|True|False"));
}

}  // namespace
}  // namespace velmorra
