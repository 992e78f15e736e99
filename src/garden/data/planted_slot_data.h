#pragma once

#include "core/tables/records.h"
#include "engine/base/date_time.h"
#include "engine/data/fields.h"

namespace velmorra {

/// A member's name is also its picture's.
VELMORRA_ENUM(PotType, terra_cotta_pot, plate);

/// A sown plant, as it is stored.
struct PlantedSlotData {
  int basicDataIdx = 0;
  /// The level, from 1.
  int growth = 1;
  /// Seconds towards the next yield.
  float lastTickTime = 0;
  std::optional<std::string> potName;
  PotType potType = PotType::plate;
  /// It is growing into its level, and yields nothing meanwhile.
  bool isPlanting = false;
  DateTime plantedTime;
  /// The skips granted during this growing, and the seconds they saved.
  int reduceButtonClickCount = 0;
  float totalReduceTime = 0;

  void Describe(Fields& f);

  void StartGrowing(DateTime now);
  void FinishGrowing();

  /// Whether the tables have this plant at this level. Nothing below may be asked unless they do.
  bool IsKnown() const;
  const MyGardenPlantData& Plant() const;
  bool IsMaxLevel() const;
  float PlantingTime() const { return Plant().plantingTimes[growth - 1]; }
  Decimal AirRate() const { return Plant().airRates[growth - 1]; }
  Decimal UpgradeAir() const { return Plant().upgradeAirs[growth - 1]; }
};

/// Nothing stands for an empty slot.
using SlotRecord = std::optional<PlantedSlotData>;

/// A row of slots, as it is stored.
struct PlantSlotContainerData {
  static constexpr size_t kSlots = 2;

  std::vector<SlotRecord> slotDatas;

  void Describe(Fields& f) { f("slotDatas", slotDatas); }
};

/// The table's name in English, and its translation in the other languages.
const std::string& PlantName(const MyGardenPlantData& plant);

}  // namespace velmorra
