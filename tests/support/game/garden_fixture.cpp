/*
 * Starts the game with a garden already in the save, and measures what it yields. The slots are
 * packed into rows and written under the game's own keys before the first frame, then the popup is
 * opened by script. Air is read from the running game, but StoredSlots and TimesSent read what has
 * been saved or written out.
 */
#include "support/game/garden_fixture.h"

#include <fstream>

#include "core/save/security_prefs.h"
#include "core/save/serializer.h"
#include "desktop/stand_ins/analytics_file.h"
#include "services/sdk/player_file.h"

namespace velmorra {

using Rows = std::vector<PlantSlotContainerData>;

PlantedSlotData GardenTest::Grown(int plant, int growth) {
  PlantedSlotData record;
  record.basicDataIdx = plant;
  record.growth = growth;
  return record;
}

PlantedSlotData GardenTest::Growing(int plant, int growth) {
  PlantedSlotData record = Grown(plant, growth);
  record.StartGrowing(driver.host().now);
  return record;
}

void GardenTest::StartInGarden(const Save& save) {
  StartOnMap(save.cleared, [&] {
    // Rounds up, so three slots make two rows: slots 0 and 1 go to row 0, and slot 2 to row 1.
    Rows rows((save.slots.size() + 1) / 2);
    for (size_t i = 0; i < save.slots.size(); ++i) rows[i / 2].slotDatas.push_back(save.slots[i]);
    // The first row is unlocked even with no slots. Three rows give "True|true|true".
    std::string unlocked = "True";
    for (size_t row = 1; row < rows.size(); ++row) unlocked += "|true";
    SecurityPrefs::SetString("GardenSlotDatas", Serializer::ObjectToStringSerialize(rows));
    SecurityPrefs::SetString("GardenUnlockPlantSlotContainers", unlocked);
    SecurityPrefs::SetString("GardenMyAir", save.air.ToString());
    // Runs last, so a test can overwrite what is set above.
    if (save.more) save.more();
  });
  OpenGarden();
}

void GardenTest::OpenGarden() { Play("tap WorldMap/Garden\nwait 0.3\nexpect popups has GardenPopup"); }

void GardenTest::StayAway(double seconds) {
  Play("tap GardenPopup/Close");
  // The clock moves while the popup is closed, so the time away is seen on opening.
  driver.MoveClock(seconds);
  OpenGarden();
}

int64_t GardenTest::YieldOf(double seconds) {
  const int64_t before = Air();
  driver.Wait(seconds);
  return Air() - before;
}

std::vector<SlotRecord> GardenTest::StoredSlots() {
  std::vector<SlotRecord> slots;
  for (const auto& row : Serializer::Deserialize<Rows>(SecurityPrefs::GetString("GardenSlotDatas"))) {
    slots.insert(slots.end(), row.slotDatas.begin(), row.slotDatas.end());
  }
  return slots;
}

int GardenTest::TimesSent(const std::string& event) {
  std::ifstream file(PlayerFile(AnalyticsFile::kName));
  int times = 0;
  // The quotes keep an event from matching a longer name that contains it. A line counts once at
  // most.
  for (std::string line; std::getline(file, line);) times += line.find('"' + event + '"') != line.npos;
  return times;
}

}  // namespace velmorra
