// What the garden keeps between runs.

#include "core/base/debug.h"
#include "core/base/parse.h"
#include "core/save/security_prefs.h"
#include "core/save/serializer.h"
#include "engine/platform/host.h"
#include "garden/rows/plant_slot_container.h"
#include "garden/screen/garden_keys.h"
#include "garden/screen/garden_pop.h"

namespace velmorra {
namespace {

using Rows = std::vector<PlantSlotContainerData>;

// Plants that cannot be read are logged and count as no rows, which LoadPlantedContainerDatas then
// fills up with empty ones. Only a ContentError is caught here.
Rows StoredRows() {
  try {
    return Serializer::Deserialize<Rows>(SecurityPrefs::GetString(GARDEN_SLOT_DATA_KEY));
  } catch (const ContentError& error) {
    Debug::LogError("The garden's plants cannot be read: {}", error.what());
    return {};
  }
}

// Only reports. An unknown plant stays in its row, and empty slots are passed over.
void LogUnknownPlants(const Rows& rows) {
  for (const PlantSlotContainerData& row : rows) {
    for (const SlotRecord& record : row.slotDatas) {
      if (!record || record->IsKnown()) continue;
      Debug::LogError("The tables have no plant {} at level {}", record->basicDataIdx, record->growth);
    }
  }
}

}  // namespace

void GardenPop::LoadDatas() {
  LoadPlantedContainerDatas();
  LoadCloseTime();
  LoadMyAir();
  LoadUnlockPlantSlotContainer();
}

void GardenPop::SaveDatas() {
  SavePlantedContainerDatas();
  SaveCloseTime();
  SaveMyAir();
  SaveUnlockPlantSlotContainer();
}

void GardenPop::SaveDeal() {
  SaveHoldings();
  // While away_ is set, the stored close time stays as it is, although the holdings are still
  // written.
  if (!away_) SecurityPrefs::SetString(GARDEN_CLOSE_TIME_KEY, LocalNow().ToSlashed());
}

// Stores the balance together with air that has not reached it yet, and leaves my_air_ alone. With
// 100 in hand, 20 on offer in the collect popup and 5 pending, it writes 125 while my_air_ stays
// at 100.
void GardenPop::SaveHoldings() {
  Decimal air = my_air_ + collectPopup->OfferedAir();
  for (const auto& [ticket, pending] : pending_air_) air += pending;
  SecurityPrefs::SetString(GARDEN_MY_AIR_KEY, air.ToString());
  SavePlantedContainerDatas();
}

void GardenPop::LoadPlantedContainerDatas() {
  plantSlotContainerDatas = StoredRows();
  LogUnknownPlants(plantSlotContainerDatas);
  // Brings the list up to one entry for each open level: three stored rows and five levels add two
  // empty rows. Surplus stored rows are kept.
  while (plantSlotContainerDatas.size() < openSlotLevels.size()) {
    plantSlotContainerDatas.push_back({std::vector<SlotRecord>(PlantSlotContainerData::kSlots)});
  }
}

void GardenPop::SavePlantedContainerDatas() {
  // The row components hold the current plants, so these are copied back before writing. The data
  // list must be at least as long as the list of components, since both are read with the same
  // index.
  for (size_t i = 0; i < plantSlotContainers.size(); ++i) {
    plantSlotContainerDatas[i].slotDatas = plantSlotContainers[i]->GetPlantSlotDatas();
  }
  const bool any = !plantSlotContainerDatas.empty();
  SecurityPrefs::SetString(GARDEN_SLOT_DATA_KEY,
                           any ? Serializer::ObjectToStringSerialize(plantSlotContainerDatas) : "");
}

void GardenPop::LoadCloseTime() { last_close_time_ = SecurityPrefs::GetString(GARDEN_CLOSE_TIME_KEY); }

void GardenPop::SaveCloseTime() { SecurityPrefs::SetString(GARDEN_CLOSE_TIME_KEY, LocalNow().ToSlashed()); }

void GardenPop::LoadMyAir() {
  // Text that is not a number counts as no air.
  my_air_ = Decimal::Parse(SecurityPrefs::GetString(GARDEN_MY_AIR_KEY)).value_or(0);
}

void GardenPop::SaveMyAir() {
  // Credited first, so the stored balance includes the air still in animation. The waiting
  // routines then find their tickets gone and do not add it twice.
  CreditPendingAir();
  SecurityPrefs::SetString(GARDEN_MY_AIR_KEY, my_air_.ToString());
}

void GardenPop::LoadUnlockPlantSlotContainer() {
  // Rows start locked, so a short text leaves the later ones locked and surplus flags are ignored.
  // "True|False" with three levels gives open, locked, locked.
  isUnlockPlantSlotContainers.assign(openSlotLevels.size(), false);
  // Kept in a variable because the split flags are views into this text and must not outlive it.
  const std::string stored = SecurityPrefs::GetString(GARDEN_UNLOCK_CONTAINER_KEY);
  const std::vector<std::string_view> flags = Split(stored, '|');
  for (size_t i = 0; i < std::min(flags.size(), openSlotLevels.size()); ++i) {
    isUnlockPlantSlotContainers[i] = ParseBool(flags[i]).value_or(false);
  }
  // The first row is open whatever was stored. This needs at least one entry in openSlotLevels.
  isUnlockPlantSlotContainers[0] = true;
}

void GardenPop::SaveUnlockPlantSlotContainer() const {
  std::string text;
  for (const bool unlocked : isUnlockPlantSlotContainers) {
    // The separator goes before each flag but the first, which gives text such as
    // "True|False|False" for LoadUnlockPlantSlotContainer to split.
    text += fmt::format("{}{}", text.empty() ? "" : "|", unlocked ? "True" : "False");
  }
  SecurityPrefs::SetString(GARDEN_UNLOCK_CONTAINER_KEY, text);
}

void GardenPop::DeleteAllGardenKeys() {
  for (const auto key :
       {GARDEN_SLOT_DATA_KEY, GARDEN_MY_AIR_KEY, GARDEN_CLOSE_TIME_KEY, GARDEN_UNLOCK_CONTAINER_KEY}) {
    SecurityPrefs::DeleteKey(key);
  }
}

// Empties the rows on screen and then loads again. LoadDatas takes up whatever the keys still
// hold, so for a fresh garden DeleteAllGardenKeys has to run before this.
void GardenPop::DeleteAllDatas() {
  for (size_t i = 0; i < plantSlotContainers.size(); ++i) BindRow(i, {});
  LoadDatas();
}

}  // namespace velmorra
