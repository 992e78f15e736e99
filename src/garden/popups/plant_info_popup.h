#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Button;
class Label;
class PottedPlant;
struct PlantedSlotData;

/// A grown plant from close by, with the buttons that upgrade and remove it.
class PlantInfoPopup final : public Component {
 public:
  void Describe(Fields& f) override;

  /// The record is the slot's own, and is read until the popup closes.
  void Open(const PlantedSlotData& record, Action upgrade, Action remove);
  void OnUpgradeButtonClicked();
  void OnRemoveButtonClicked();
  void Close();

 private:
  void OnCreate() override;
  void OnFixedUpdate() override;
  void SetUI();
  void SetUpgradeButtonAndMaxAura();
  void UpdateUpgradeButton();

  PottedPlant* plant = nullptr;
  Label* nameLabel = nullptr;
  Label* growthLabel = nullptr;
  Label* airRateTextLabel = nullptr;
  Label* airRateLabel = nullptr;
  Button* upgradeButton = nullptr;
  Label* upgradeButtonLabel = nullptr;

  const PlantedSlotData* plantedSlotData = nullptr;
  Action onUpgrade;
  Action onRemove;
};

}  // namespace velmorra
