/*
 * Opens the world map with a chosen number of cleared stages and checks what the player sees
 * there: scroll position, marker, stars, gold boxes, gold and whether input is locked. Most result
 * tests take the same path: StartOnMap, then Clear to leave a finished stage's state in the shared
 * singletons, then EnterMap, on which the map plays that state out. Clear has to come before
 * EnterMap, because the state is picked up as the map comes on show. Others cut the sequence
 * short, kill the game or move the clock, and check that nothing is lost or paid twice.
 */
#include <fmt/core.h>

#include "core/save/security_prefs.h"
#include "desktop/stand_ins/analytics_file.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "services/sdk/player_file.h"
#include "shell/map/gold_box.h"
#include "shell/map/lands.h"
#include "shell/map/stage_item.h"
#include "shell/map/stage_item_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/shortcuts.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Stages 10 and 20 carry one.
constexpr int kBoxGold = 100;

class WorldMapTest : public MapTest {
 protected:
  static StageItemManager& List() { return *StageItemManager::Instance; }
  static void LeaveMap() { GameManager::Instance->SetGameState(GAMESTATE::Main); }
  static void EnterMap() { GameManager::Instance->SetGameState(GAMESTATE::WorldMap); }

  /// Leaves behind what the result popup does.
  static void Clear(int stage, int stars) {
    // The map goes off show first, so that the next EnterMap is a real change of state and finds
    // the fields below already set.
    LeaveMap();
    // Counted from 0, while the saved record and CurrentStage count from 1: stage 16 is stored
    // here as 15.
    List().nowplaystage = stage - 1;
    List().rewardstar = stars;
    Progress().SSD_Save(stage, {.BestStartCnt = stars});
    StageItem::isNextPlayButtonClick = false;
    // A replay leaves only its record and star count. Going on would set CurrentStage back, for
    // example from 80 to 2 after Clear(2, 3).
    if (!List().isNewStage()) return;
    GameManager::Instance->newstageclear = true;
    SecurityPrefs::SetInt("CurrentStage", stage);
  }

  // The lookup's result is used without a null check, and rows are recycled, so scroll the stage
  // into reach before asking for it.
  static int StarsOn(int stage) {
    const auto& parts = List().FindStageToStageIndex(stage)->node().Children();
    return std::ranges::count_if(
        parts, [](auto& part) { return part->name.starts_with("Star") && part->IsShown(); });
  }

  /// 0 while it is hidden.
  static int MarkerStage() {
    // The marker hangs below the item of its stage, so the number comes from the StageItem among
    // its parents. The parents are looked up only while the marker is shown.
    const Node& marker = List().Child("Marker");
    return marker.IsShown() ? marker.GetInParents<StageItem>()->StageNum() : 0;
  }
};

TEST_F(WorldMapTest, OpensAtTheFrontierWhereverThatIs) {
  // The frontier is one past the cleared stages, so 0 gives stage 1 and 299 gives stage 300. The
  // stage after it must not be within reach.
  for (const int cleared : {0, 3, 4, 15, 16, 147, 291, 295, 299}) {
    StartOnMap(cleared);
    EXPECT_THAT(Buttons(), Contains(fmt::format("WorldMap/Stage{}", cleared + 1)));
    EXPECT_THAT(Buttons(), Not(Contains(fmt::format("WorldMap/Stage{}", cleared + 2))));
    EXPECT_EQ(MarkerStage(), cleared + 1);
  }
  // With all 300 stages cleared there is no frontier, so the marker is hidden. The upward drag
  // then brings the last stage within reach.
  StartOnMap(300);
  EXPECT_EQ(MarkerStage(), 0);
  Play("drag 320 900 320 200\nwait 2\nexpect buttons has WorldMap/Stage300");
}

TEST_F(WorldMapTest, ExpectsTheFrontiersBackdropBeforeTheBoardsPages) {
  for (const int cleared : {0, 147, 299}) {
    StartOnMap(cleared);
    const std::vector<const Texture*> upcoming = DrawScene().upcoming;
    const auto backdrop = std::ranges::find(
        upcoming, Picture::Get(fmt::format("backdrops/{}", LandOfStage(cleared + 1)))->texture);
    ASSERT_NE(backdrop, upcoming.end()) << cleared;
    EXPECT_LT(backdrop, std::ranges::find(upcoming, Picture::Get("board/bread_1")->texture)) << cleared;
  }
}

// The stage is laid out a frame after its screen comes on show; that frame already draws its land, and asks
// for the board's pages to be read at once.
TEST_F(WorldMapTest, AStagesScreenShowsItsLandAndWantsTheBoardsPagesFromItsFirstFrame) {
  StartOnMap(147);
  // If both stages shared a land, the two backdrop checks below would contradict each other.
  ASSERT_NE(LandOfStage(148), LandOfStage(1));
  ASSERT_TRUE(GameManager::Instance->EnterStage(148));
  // Drawn straight after EnterStage with no wait, since a later frame would no longer show what
  // the first one holds.
  const DrawList frame = DrawScene();
  std::vector<const Texture*> drawn;
  for (const auto& batch : frame.batches) drawn.push_back(batch.texture);
  EXPECT_THAT(drawn, Contains(Picture::Get(fmt::format("backdrops/{}", LandOfStage(148)))->texture));
  EXPECT_THAT(drawn, Not(Contains(Picture::Get(fmt::format("backdrops/{}", LandOfStage(1)))->texture)));
  EXPECT_THAT(frame.soon, Contains(Picture::Get("board/bread_1")->texture));
}

TEST_F(WorldMapTest, ScrollsToTheFrontiersRowAndNoFurtherThanThreeRowsFromTheEnd) {
  // Rows are 240 apart; the first four stages start from 270, the later ones from 360.
  for (const auto& [cleared, place] : {std::pair{0, 270}, {3, 270}, {20, 840}, {299, 17400}, {300, 17160}}) {
    StartOnMap(cleared);
    EXPECT_EQ(List().Child("View").localPosition.y, place) << cleared;
  }
}

TEST_F(WorldMapTest, TheMarkerKeepsItsStageWhileRowsAreRecycled) {
  StartOnMap(60);
  // Eight drags of 700 lead from the 61st stage back to the first. By then the marker's row has
  // been reused, and the marker must not show up on a stage that took its place.
  for (int i = 0; i < 8; ++i) Play("drag 320 200 320 900\nwait 0.5");
  Play("wait 2\nexpect buttons has WorldMap/Stage1");
  EXPECT_EQ(MarkerStage(), 0);

  // The pointer has to be over the list for the wheel to reach it. Scrolling goes notch by notch
  // and stops when the marker first appears, so the check sees the stage on which it comes back;
  // the limit of 200 ends the loop if it stays away.
  driver.input().PointerMove({320, 500});
  for (int notch = 0; notch < 200 && MarkerStage() == 0; ++notch) {
    driver.input().Wheel(-1);
    driver.Wait(0.1);
  }
  EXPECT_EQ(MarkerStage(), 61);
}

TEST_F(WorldMapTest, AFirstClearRevealsItsStarsAndThenOpensTheNextStage) {
  StartOnMap(15);
  Clear(16, 3);
  EnterMap();
  // The stars come 0.3 s apart, and waiting 0.15 s on both sides of the checks samples the middle
  // of each step: 0.15, 0.45 and 0.75 s. The marker moves on, and the input is freed, only after
  // the last star.
  for (int stars = 1; stars <= 3; ++stars) {
    Play("wait 0.15");
    EXPECT_EQ(StarsOn(16), stars);
    EXPECT_EQ(MarkerStage(), 16);
    EXPECT_TRUE(IsInputLocked());
    Play("wait 0.15");
  }
  Play("wait 2\nexpect buttons has WorldMap/Stage17");
  EXPECT_EQ(MarkerStage(), 17);
  EXPECT_FALSE(IsInputLocked());
}

TEST_F(WorldMapTest, EachBoxShowsItsOwnPictureAndPaysOnce) {
  StartOnMap(9);
  // Every stage from 10 to 20 is cleared in turn, so each one is the frontier when its result
  // plays. Only 10 and 20 go on to the box checks.
  for (int stage = 10; stage <= 20; ++stage) {
    Clear(stage, 1);
    EnterMap();
    Play("wait 1");
    if (stage % 10 != 0) continue;
    EXPECT_NE(Engine::Get().root().GetInChildren<OpenGoldBox>(), nullptr);
    Play("wait 1.5\nexpect labels has +100\ntap SpecialGiftPopup/OK\nwait 2");
    EXPECT_EQ(Engine::Get().root().GetInChildren<OpenGoldBox>(), nullptr);
  }
  // The starting 1,000 and two boxes of 100. Opening the map again must not add to it.
  Play("expect labels has 1,200");
  Reopen();
  EXPECT_EQ(Gold(), kStartingGold + 2 * kBoxGold);
}

TEST_F(WorldMapTest, ABoxThatOpensUnderTheGardenTutorialCanStillBeTaken) {
  StartOnMap(9, [] { SecurityPrefs::SetBool("IsGardenTutorialDone", false); });
  Clear(10, 1);
  // Set before EnterMap, so that the garden tutorial and the box of stage 10 come up in the same
  // visit.
  GameManager::Instance->SetAndSaveAlreadyReachedWorldMap();
  EnterMap();
  Play("wait 3\ntap SpecialGiftPopup/OK\nwait 2\nexpect gold == 1100");
  // Shows that the tutorial was really up while the gift was taken; the back key then has to lead
  // out to a usable map.
  ASSERT_TRUE(shellPorts.tutorial->IsTutorial());
  Play("back\nwait 1\nexpect buttons has WorldMap/Stage11");
  EXPECT_FALSE(IsInputLocked());
}

TEST_F(WorldMapTest, TheNextButtonSettlesEverythingAtOnce) {
  StartOnMap(9);
  Clear(10, 2);
  // Has to follow Clear, which resets it. The checks after EnterMap run without a wait, so stars,
  // gold and level must be settled within that call.
  StageItem::isNextPlayButtonClick = true;
  EnterMap();
  EXPECT_EQ(List().highestLevel, 10);
  EXPECT_EQ(StarsOn(10), 2);
  EXPECT_EQ(Gold(), kStartingGold + kBoxGold);
  Play("wait 3");
  EXPECT_THAT(Popups(), IsEmpty());
}

/// During the stars, the box's shaking, the opened box, and the gift popup.
class InterruptedResultTest : public WorldMapTest, public testing::WithParamInterface<double> {
 protected:
  // Runs before each test body, so the body starts GetParam() seconds into the result of stage 10,
  // with its two stars and its box still in progress or just done.
  InterruptedResultTest() {
    StartOnMap(9);
    Clear(10, 2);
    EnterMap();
    driver.Wait(GetParam());
  }
};

INSTANTIATE_TEST_SUITE_P(Moments, InterruptedResultTest, testing::Values(0.1, 0.75, 1.02, 1.5));

TEST_P(InterruptedResultTest, HidingTheMapFinishesItAndFreesTheInput) {
  // No time passes between hiding the map and the checks, so the rest of the result has to be
  // settled at once. The second visit below must then not pay the box again.
  LeaveMap();
  EXPECT_FALSE(IsInputLocked());
  EXPECT_EQ(List().highestLevel, 10);
  EXPECT_EQ(Gold(), kStartingGold + kBoxGold);

  EnterMap();
  Play("wait 3");
  EXPECT_EQ(StarsOn(10), 2);
  EXPECT_EQ(Gold(), kStartingGold + kBoxGold);
  EXPECT_FALSE(IsInputLocked());
}

TEST_P(InterruptedResultTest, AKillStillPaysTheBoxOnce) {
  // The map is not left first, so only what is already saved survives. At some moments the box is
  // still unpaid and the next boot has to pay it; at the others it must not be paid twice.
  driver.Kill();
  driver.Launch();
  Play("boot");
  EXPECT_EQ(Gold(), kStartingGold + kBoxGold);
  Reopen();
  EXPECT_EQ(Gold(), kStartingGold + kBoxGold);
}

TEST_F(WorldMapTest, ABetterReplayFarFromTheFrontierUpdatesItsRecord) {
  StartOnMap(80);
  Clear(2, 3);
  EnterMap();
  // Stage 2 is far above the frontier at 81, and its stars can only be counted once its row is
  // back in the list.
  for (int i = 0; i < 10; ++i) Play("drag 320 200 320 900\nwait 0.5");
  EXPECT_EQ(StarsOn(2), 3);
  EXPECT_EQ(List().highestLevel, 80);
}

TEST_F(WorldMapTest, TheMarkerStaysOnTheLastStage) {
  StartOnMap(299);
  Clear(300, 1);
  EnterMap();
  Play("wait 3\ntap SpecialGiftPopup/OK\nwait 2");
  // A map opened with all 300 stages cleared hides the marker, but here the last clear is still
  // played out and the marker has no next stage to move to.
  EXPECT_EQ(MarkerStage(), 300);
  const int64_t paid = Gold();
  Reopen();
  EXPECT_EQ(Gold(), paid);
}

TEST_F(WorldMapTest, ACountUpOvershootsAndThenSettles) {
  StartOnMap(5);
  Texts shown;
  // Keeps each new label that starts with 1 and has at least four characters, in order of first
  // appearance. A gain of 130 on 1,000 climbs in steps of 50 to 1150, passes the target, and
  // settles on 1,130.
  driver.afterFrame = [&] {
    for (const std::string& text : Labels()) {
      if (text.size() >= 4 && text[0] == '1' && !std::ranges::count(shown, text)) shown.push_back(text);
    }
  };
  WorldMapUI::instance->GoldSetting(130);
  Play("tap WorldMap/Shop\nback\nwait 2");
  // The hook refers to the local list, so it must not outlive this test.
  driver.afterFrame = nullptr;
  EXPECT_THAT(shown, ElementsAre("1,000", "1050", "1100", "1150", "1,130"));
  EXPECT_THAT(Popups(), IsEmpty()) << "Input is locked meanwhile";
  EXPECT_FALSE(IsInputLocked());
}

TEST_F(WorldMapTest, HidingTheMapEndsItsGainsAndFreesTheInput) {
  StartOnMap(5);
  const Action gains[] = {[] { WorldMapUI::instance->GoldSetting(5000); },
                          [] { WorldMapUI::instance->ShowAddItemAnimation("item_02"); }};
  for (const Action& gain : gains) {
    // Each gain is cut off at an early and a late moment. The assertion that input is locked makes
    // sure the gain is still running when the map is hidden.
    for (const double seconds : {0.2, 0.95}) {
      gain();
      driver.Wait(seconds);
      ASSERT_TRUE(IsInputLocked()) << seconds << " s into gain " << &gain - gains;
      LeaveMap();
      EXPECT_FALSE(IsInputLocked());
      EnterMap();
    }
  }
  // The starting 1,000 plus 5,000 for each of the two interrupted gold gains; the item gains add
  // no gold.
  Play("expect labels has 11,000");
}

TEST_F(WorldMapTest, OnlyTheFirstOpeningOnTheDayAfterAGardenVisitReportsIt) {
  StartOnMap(5, [] { SecurityPrefs::SetString("GardenCloseTime", LocalNow().ToSlashed()); });
  for (const auto& [daysLater, reported] : {std::pair{0, false}, {1, true}, {0, false}, {1, false}}) {
    // Emptied before every opening, so an event found afterwards belongs to that opening alone.
    WritePlayerFile(AnalyticsFile::kName, "");
    driver.MoveClock(daysLater * 86'400);
    Reopen();
    EXPECT_EQ(ReadPlayerFile(AnalyticsFile::kName).value().find("g_first_open") != std::string::npos,
              reported);
  }
}

TEST_F(WorldMapTest, TheMissionEndsWithItsDayAndThePackageTakesItsPlace) {
  StartOnMap(29);
  // After the clock moves on by a day, the mission has to vanish from the open map within 1.1 s,
  // without the map being opened again.
  Play(R"(expect buttons has WorldMap/Mission
          expect buttons has WorldMap/Package1
          expect buttons lacks WorldMap/Sale
          clock 86400
          wait 1.1
          expect buttons lacks WorldMap/Mission)");
  Reopen();
  // The replacement package appears only once the map is reopened. Moving the clock by 180000 s,
  // or 50 hours, and reopening brings a mission back.
  Play("expect buttons lacks WorldMap/Mission\nexpect buttons has WorldMap/Package2\nclock 180000");
  Reopen();
  Play("expect buttons has WorldMap/Mission");
}

}  // namespace
}  // namespace velmorra
