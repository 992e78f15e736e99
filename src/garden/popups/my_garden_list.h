#pragma once

#include "core/tables/records.h"
#include "engine/scene/template.h"
#include "garden/tutorial_hook.h"

namespace velmorra {

class Button;
class Grid;
class Label;
class PlantSlot;
class ScrollView;
class Sprite;

/// One plant of the list, with the button that sows it.
class MyGardenSlot final : public Component, public TutorialHook {
 public:
  /// The handler answers whether the plant was sown.
  using SowHandler = std::function<bool(int plantIdx)>;

  MyGardenSlot() : TutorialHook(GardenTutorialTarget::FirstMyGardenSlot) {}
  void Describe(Fields& f) override;

  void Init(const MyGardenPlantData& data, SowHandler onSow);
  void SetSlotUI();
  void OnPlantButtonClicked();

 private:
  void OnCreate() override;
  void OnFixedUpdate() override;
  void SetPlantImage();
  void SetButtonLock();
  void UpdateSlotUI();
  void CheckAndSendFirstPlantToFirebase() const;

  Sprite* plantImage = nullptr;
  Label* nameLabel = nullptr;
  Label* rateLabel = nullptr;
  Button* button = nullptr;
  Label* buttonLabel = nullptr;
  Sprite* buttonIcon = nullptr;
  const MyGardenPlantData* basicPlantData = nullptr;
  SowHandler onPlantClicked;
};

/// The plants that can be sown, on a sheet that slides up for an empty slot.
class MyGardenList final : public Component {
 public:
  void Describe(Fields& f) override;

  void Open(PlantSlot& slot);
  void Close();
  /// Until it has slid away.
  bool IsOpen() const { return node().IsActive(); }
  /// Null before the first opening.
  MyGardenSlot* GetFirstMyGardenSlot() const {
    return myGardenSlots.empty() ? nullptr : myGardenSlots.front();
  }

 private:
  void OnCreate() override;
  void CreateSlots();
  void ShowOpenAnimation();
  void HideAnimation();
  bool OnPlantButtonClicked(int plantIdx);

  const Template* tempGardenSlot = nullptr;
  Grid* myGardenSlotGrid = nullptr;
  ScrollView* myGardenScrollView = nullptr;
  std::vector<MyGardenSlot*> myGardenSlots;
  /// Null from the moment the list begins to close.
  PlantSlot* plantSlot = nullptr;
};

}  // namespace velmorra
