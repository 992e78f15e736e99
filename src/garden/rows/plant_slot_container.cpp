/*
 * Binds a row's stored records to its slots and gathers them again for saving. A record lives in
 * one place at a time: in slotDatas while the row is covered or locked or the plant is unknown,
 * and otherwise in its slot. Init fills slotDatas, SetUI hands over what can be bound, and
 * GetPlantSlotDatas merges both.
 */
#include "garden/rows/plant_slot_container.h"

#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "garden/screen/garden_pop.h"
#include "garden/shortcuts.h"

namespace velmorra {

void PlantSlotContainer::Describe(Fields& f) {
  f("cover", cover)("coverLabel", coverLabel)("plantSlots", plantSlots)("unlockButtonObj", unlockButtonObj);
  f("panes", panes)("paneTints", paneTints);
  // Init picks a tint by the row's index modulo their number, which must not be 0.
  if (paneTints.empty()) f.Fail("paneTints needs a colour");
}

void PlantSlotContainer::OnCreate() {
  unlockButtonObj->Require<Button>().onClick.Add(this, [this] { OnUnlockButtonClicked(); });
}

void PlantSlotContainer::Init(int rowIndex, int requiredLevel, bool unlocked,
                              std::vector<SlotRecord> records) {
  index = rowIndex;
  RequiredLevel = requiredLevel;
  isUnlock = unlocked;
  slotDatas = std::move(records);
  // Pads a short list with empty records and cuts a long one, so that every slot has an entry.
  slotDatas.resize(plantSlots.size());

  for (Sprite* pane : panes) pane->color = paneTints[index % paneTints.size()];
  for (size_t i = 0; i < plantSlots.size(); ++i) {
    plantSlots[i]->node().name = fmt::format("Slot{}", index * plantSlots.size() + i + 1);
  }
  SetUI();
}

bool PlantSlotContainer::IsReachedLevel() const { return HasCleared(RequiredLevel); }

void PlantSlotContainer::SetUI() {
  const bool reached = IsReachedLevel();
  const bool inUse = reached && isUnlock;
  cover->SetActive(!reached);
  if (!reached) coverLabel->SetText(RequiredStageText(RequiredLevel));
  unlockButtonObj->SetActive(reached && !isUnlock);

  for (size_t i = 0; i < plantSlots.size(); ++i) {
    const bool binds = inUse && slotDatas[i] && slotDatas[i]->IsKnown();
    plantSlots[i]->node().SetActive(inUse);
    // The exchange moves the record out, so a second SetUI on a row in use would hand its slots
    // nothing and wipe their plants. Init refills slotDatas first, and the unlock button acts only
    // once.
    plantSlots[i]->Init(index, binds ? std::exchange(slotDatas[i], std::nullopt) : std::nullopt);
  }
}

std::vector<SlotRecord> PlantSlotContainer::GetPlantSlotDatas() const {
  std::vector<SlotRecord> records = slotDatas;
  for (size_t i = 0; i < plantSlots.size(); ++i) {
    // The slot's plant wins over a leftover record in the same place.
    if (plantSlots[i]->Record()) records[i] = plantSlots[i]->Record();
  }
  return records;
}

Decimal PlantSlotContainer::AirRate() const {
  Decimal rate;
  for (const PlantSlot* slot : plantSlots) {
    if (slot->Record()) rate += slot->Record()->AirRate();
  }
  return rate;
}

void PlantSlotContainer::OnUnlockButtonClicked() {
  if (isUnlock) return;
  // Called before SetUI binds any plants kept in this row, so the bonus is reckoned without them.
  GardenPop::instance->UnlockPlantSlotContainer(index);
  isUnlock = true;
  SetUI();
}

void PlantSlotContainer::StartWatering(float wateringTime) {
  for (PlantSlot* slot : plantSlots) slot->StartWatering(wateringTime);
}

}  // namespace velmorra
