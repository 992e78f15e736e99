#pragma once

#include "garden/rows/plant_slot.h"

namespace velmorra {

/// A row of slots: covered until its stage is reached, then locked until the player opens it.
class PlantSlotContainer final : public Component {
 public:
  void Describe(Fields& f) override;

  void Init(int rowIndex, int requiredLevel, bool unlocked, std::vector<SlotRecord> records);
  bool IsReachedLevel() const;
  /// What is to be stored: the slots' plants, and the records that no slot could take.
  std::vector<SlotRecord> GetPlantSlotDatas() const;
  /// What its slots yield in a second, counting the plants that are still growing.
  Decimal AirRate() const;

  void OnUnlockButtonClicked();
  void StartWatering(float wateringTime);
  PlantSlot& GetFirstPlantSlot() const { return *plantSlots.front(); }

  int RequiredLevel = 0;

 private:
  void OnCreate() override;
  void SetUI();

  Node* cover = nullptr;
  Label* coverLabel = nullptr;
  std::array<PlantSlot*, PlantSlotContainerData::kSlots> plantSlots{};
  Node* unlockButtonObj = nullptr;
  std::vector<Sprite*> panes;
  /// The rows take these in turn.
  std::vector<Color> paneTints;

  int index = 0;
  bool isUnlock = false;
  /// The records that are not bound: all of a covered or locked row, and plants that the tables lack.
  std::vector<SlotRecord> slotDatas;
};

}  // namespace velmorra
