#pragma once

#include "engine/scene/component.h"
#include "garden/data/planted_slot_data.h"
#include "garden/tutorial_hook.h"

namespace velmorra {

class Button;
class Label;
class PottedPlant;
class Sprite;

/// One place in a row. What is sown here grows for a time, and then yields air at every tick.
class PlantSlot final : public Component, public TutorialHook {
 public:
  static constexpr float TICK_TIME = 1;

  /// How full the level bar is. It fills up to each change of the plant's picture.
  static float GetFillAmount(int growth);
  /// "1h 2m 3s", "2m 3s" or "3s".
  static std::string PlantingTimeText(int seconds);

  PlantSlot() : TutorialHook(GardenTutorialTarget::FirstPlantSlot) {}
  void Describe(Fields& f) override;

  /// Takes a record of a plant that the tables have, or none.
  void Init(int containerIdx, SlotRecord record);
  const SlotRecord& Record() const { return slotData; }

  void OnClick();
  /// Sows, if the slot is empty and the air suffices.
  void OnPlantButtonClicked(int basicDataIndex);
  void OnPlantUpgradeClicked();
  void OnPlantRemoveClicked();
  /// Shows a video, for which the growing is cut short.
  void OnReduceButtonClicked();

  /// A watering under way goes on as it is.
  void StartWatering(float seconds);
  void StopWatering() { watering_left_ = 0; }

  int ContainerIdx = 0;

 private:
  void OnCreate() override;
  void OnFixedUpdate() override;
  void Produce();
  void Reduce();
  static void CheckAndSendFirstClickToFirebase();
  static void CheckAndSendFirstUpgradeToFirebase(int plantIdx);
  static void CheckAndSendFirstRemoveToFirebase(int plantIdx);

  void StartGrowing();
  void UpdatePlantingTime();
  Routine ShowPlantingProgressRoutine(float plantingTime);
  void StopPlantingProgressRoutine() { plantingProgressRoutine.Stop(); }
  void SetPlantingTimeLabel(float plantingTime);
  void OnPlantCompleted();

  void SetUI();
  /// These two show the plant as it is at that level; 0 is bare soil.
  void SetPlantImage(int growth);
  void UpdateGrowthProgressBar(int growth);
  void ShowPlantingBar(bool shown);

  Sprite* emptySlotImage = nullptr;
  Node* sowHint = nullptr;
  Node* sprout = nullptr;
  PottedPlant* plant = nullptr;
  Label* growthLabel = nullptr;
  Node* plantingProgressBar = nullptr;
  Label* plantingProgressLabel = nullptr;
  Sprite* plantingProgressSprite = nullptr;
  Node* growthProgressBar = nullptr;
  Sprite* growthProgressSprite = nullptr;
  Button* reduceButton = nullptr;

  SlotRecord slotData;
  /// Seconds of the present growing that are behind it.
  double currentPlantingTime = 0;
  RoutineHandle plantingProgressRoutine;
  /// The present growing began with a sowing in this run.
  bool isFirstPlanting = false;
  float watering_left_ = 0;
};

}  // namespace velmorra
