/*
 * Seeds a save that is past the first start, then boots by script and checks that the map is
 * showing.
 */
#include "support/game/map_fixture.h"

#include <nlohmann/json.hpp>

#include "core/save/game_data.h"
#include "core/save/security_prefs.h"

namespace velmorra {

void MapTest::StartOnMap(int cleared, const std::function<void()>& seedMore) {
  Launch([&] {
    SecurityPrefs::SetInt("GamePalyFirst", 0);
    SecurityPrefs::SetBool("IsGardenTutorialDone", true);
    SecurityPrefs::SetInt("CurrentStage", cleared);
    SecurityPrefs::SetInt("MyStar", cleared);
    SecurityPrefs::SetInt("MyGold", kStartingGold);
    for (const auto key : {"MyItem0", "MyItem1", "MyItem2"}) SecurityPrefs::SetInt(key, 2);
    // Stages count from 1: with three cleared, stages 1 to 3 get a star each, which agrees with
    // MyStar at 3.
    for (int stage = 1; stage <= cleared; ++stage) GameData().SSD_Save(stage, {.BestStartCnt = 1});
    if (seedMore) seedMore();
  });
  Play("boot\nwait 3\nexpect screen == WorldMap");
}

void MapTest::Reopen() { Play("restart\nboot\nwait 3\nexpect screen == WorldMap"); }

void MapTest::WatchVideo() {
  // The popup must be seen first, or the wait below would end at once without a video.
  Play("wait 0.5\nexpect popups has VideoPopup");
  ASSERT_TRUE(driver.RunUntil([this] { return !std::ranges::count(Popups(), "VideoPopup"); }, 60));
  Play("wait 0.2");
}

std::vector<int> MapTest::Boosters() { return State().at("boosters").get<std::vector<int>>(); }

}  // namespace velmorra
