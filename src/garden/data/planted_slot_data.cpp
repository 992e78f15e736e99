/*
 * Stores a sown plant's state and reads its figures from the plant tables by plant index and
 * level. IsKnown guards the other lookups, which index without checking.
 */
#include "garden/data/planted_slot_data.h"

#include "shell/shortcuts.h"

namespace velmorra {
namespace {

constexpr int kFirstPlantNameText = 1600;

// The shortest column sets the limit, so growth - 1 is valid in all three: lengths of 30, 30 and
// 29 give 29.
int TopLevel(const MyGardenPlantData& plant) {
  return std::min(
      {std::ssize(plant.plantingTimes), std::ssize(plant.airRates), std::ssize(plant.upgradeAirs)});
}

}  // namespace

void PlantedSlotData::Describe(Fields& f) {
  int64_t ticks = plantedTime.Ticks();
  f("basicDataIdx", basicDataIdx)("growth", growth)("lastTickTime", lastTickTime);
  f("potName", potName)("potType", potType)("isPlanting", isPlanting)("plantedTime", ticks);
  f("reduceButtonClickCount", reduceButtonClickCount)("totalReduceTime", totalReduceTime);
  // The time travels as a tick count in a local, so it must be copied back after a read.
  if (f.Reading()) plantedTime = DateTime::FromTicks(ticks);
}

void PlantedSlotData::StartGrowing(DateTime now) {
  isPlanting = true;
  plantedTime = now;
}

void PlantedSlotData::FinishGrowing() {
  isPlanting = false;
  reduceButtonClickCount = 0;
  totalReduceTime = 0;
}

bool PlantedSlotData::IsKnown() const {
  // The index is checked before Plant() uses it.
  return basicDataIdx >= 0 && basicDataIdx < std::ssize(Tables().gardenPlantDatas) && growth >= 1 &&
         growth <= TopLevel(Plant());
}

const MyGardenPlantData& PlantedSlotData::Plant() const { return Tables().gardenPlantDatas[basicDataIdx]; }

bool PlantedSlotData::IsMaxLevel() const { return growth >= TopLevel(Plant()); }

const std::string& PlantName(const MyGardenPlantData& plant) {
  // English is worded in the text table like every other language; the plant table's
  // name is only the fallback.
  const int text = kFirstPlantNameText + plant.index;
  return Tables().HasText(text) ? Localized(text) : plant.name;
}

}  // namespace velmorra
