/*
 * Sums what stored plants yielded during an absence, and ends the growth of those whose time has
 * passed.
 */
#include "garden/data/away_earnings.h"

#include <cmath>

namespace velmorra {
namespace {

Decimal Harvest(PlantedSlotData& plant, double seconds, DateTime now) {
  if (!plant.isPlanting) return plant.AirRate() * Decimal::Of(seconds);
  const double grownFor = now.SecondsSince(plant.plantedTime) - plant.PlantingTime();
  if (grownFor < 0) return 0;
  plant.FinishGrowing();
  // Pays whole seconds since growth ended: sown 100 seconds ago with 60.5 to grow, a plant earns
  // for 39.
  return plant.AirRate() * Decimal::Of(std::trunc(grownFor));
}

}  // namespace

Decimal HarvestAbsence(std::span<PlantSlotContainerData> rows, double seconds, DateTime now) {
  Decimal total;
  for (PlantSlotContainerData& row : rows) {
    for (SlotRecord& record : row.slotDatas) {
      if (record && record->IsKnown()) total += Harvest(*record, seconds, now);
    }
  }
  return total;
}

}  // namespace velmorra
