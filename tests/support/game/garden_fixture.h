#pragma once

#include "garden/data/planted_slot_data.h"
#include "support/game/map_fixture.h"

namespace velmorra {

/// The whole game for a player with a garden. The first plant yields 1 a second at level 1, and 2 at level 2.
class GardenTest : public MapTest {
 protected:
  struct Save {
    int cleared = 1;
    Decimal air = 0;
    /// Two to a row. The rows that they reach into are unlocked.
    std::vector<SlotRecord> slots = {};
    std::function<void()> more = nullptr;
  };

  static PlantedSlotData Grown(int plant, int growth = 1);
  /// Began to grow into that level just now.
  PlantedSlotData Growing(int plant, int growth);

  void StartInGarden(const Save& save);
  /// From the map. It returns before any plant has had the time to yield.
  void OpenGarden();
  /// Closes the garden, moves the clock and opens it again.
  void StayAway(double seconds);

  int64_t Air() { return std::stoll(Text("air")); }
  /// What the plants yield in that time.
  int64_t YieldOf(double seconds);
  static std::vector<SlotRecord> StoredSlots();
  /// How often an analytics event has been sent from this save folder.
  int TimesSent(const std::string& event);
};

}  // namespace velmorra
