#pragma once

#include "board/pieces/item.h"

namespace velmorra {

class Label;

/// Turns into something else when it bursts; its cell does that.
class MysteryItem final : public CountedItem<MysteryItem> {
 public:
  void Brust(Action complete) override;
  void CombineBrust(ItemType combinetype, Action complete) override;
};

class DonutItem final : public CountedItem<DonutItem> {
 public:
  void Brust(Action complete) override;

 private:
  void ReportGoals() override { Report(MissionType::OrderN, MissionKind::Donut); }
};

/// Stops a shot.
class SpiralItem final : public CountedItem<SpiralItem> {
 public:
  void Brust(Action complete) override;

 private:
  void ReportGoals() override { Report(MissionType::OrderN, MissionKind::Spiral); }
};

/// Has to be brought to a food exit.
class FoodItem final : public CountedItem<FoodItem> {
 public:
  void Brust(Action complete) override { complete(); }
  void Take(Action complete) override { StartRoutine(CoroutineTake(std::move(complete))); }

 private:
  Routine CoroutineTake(Action complete);
  void ReportGoals() override { Report(MissionType::Food, GoalOfFood(m_ItemType)); }
};

/// Takes a layer off every bottle when it bursts.
class KeyItem final : public CountedItem<KeyItem> {
 public:
  void Brust(Action complete) override;
  void BottleBrust();
};

/// Counts down with every move, and fails the stage at 0.
class TimeBombItem final : public CountedItem<TimeBombItem> {
 public:
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
  void Brust(Action complete) override;

  int m_TimeBombCnt() const { return m_Value; }
  /// Warns when few turns are left.
  void SetTimeBombCnt(int turns);
  void SwitchingApply() { SetTimeBombCnt(m_Value - 1); }

 private:
  void OnCreate() override;
  void OnShown() override;
  void OnPutAway() override;
  void ReportGoals() override { Report(MissionType::OrderS, MissionKind::TimeBomb); }
  void ShowCount(int turns);

  Label* m_TextMesh = nullptr;
  Tween warning_;
};

/// Climbs upstream after every move, and escapes at the top.
class JellyBearItem final : public CountedItem<JellyBearItem> {
 public:
  void Brust(Action complete) override;

 private:
  void ReportGoals() override { Report(MissionType::Bear, MissionKind::Bear); }
};

/// Changes its colour after every move.
class ChameleonItem final : public CountedItem<ChameleonItem> {
 public:
  void Brust(Action complete) override;
};

}  // namespace velmorra
