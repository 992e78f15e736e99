#pragma once

#include "board/pieces/item.h"
#include "board/states.h"

namespace velmorra {

/// The referee: goals, moves, why a stage failed, when food appears, and what a continue grants.
class MissionManager final : public Component {
 public:
  static inline MissionManager*& Instance = PerScene<MissionManager*>();

  /// The continue that follows a time bomb, and the same with five moves on top. After the moves ran out
  /// the type is the number of earlier continues, at most `kLastMoveContinue`.
  static constexpr int kLastMoveContinue = 2;
  static constexpr int kTimeBombContinue = 5;
  static constexpr int kTimeBombAndMovesContinue = 6;

  // Goals

  /// Also writes the counts that follow from the layout into the stage's goals.
  void MissionSetting(Stage& stage);
  /// Takes one off the first open goal of that kind. `target` is where its icon flies from.
  void MissionApply(Node& target, MissionType type, MissionKind kind);
  void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
  int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
  void SequenceInit() { oder_speed = {}; }

  // The verdict

  bool CheckMissionClear() const;
  /// Records the cause in `m_FailType`.
  bool CheckMissionFail();
  void MissionFailAnimation(Action complete);
  void ContinueBonus(int continueType);

  // Moves

  void MoveLimitInit();
  void MoveLimitApply();
  void MoveAddCnt(MoveAddType type, int add);
  /// Only shows the count.
  void ApplyOfBonusTime(int remainmove);

  // Food (mission_manager_food.cpp)

  /// Makes a food in the cell if one is due. `istop` is false under a creator.
  bool CreatFoodItem(Board* bd, bool istop);
  void CreatFoodItemApply(ItemType type);
  /// Counts a move.
  void MissionInterval();

  // What the stage's file lays out (mission_manager_setup.cpp)

  /// Hit points of all layers of that kind.
  int CheckPanelCnt(PanelType type) const;
  /// Layers of that kind.
  int CheckPanelCnt_NotDef(PanelType type) const;
  int CheckItemCnt(ItemType type) const;
  int CheckIceCreamCnt() const { return CheckPanelCnt(PanelType::IceCream_Block); }
  /// Cells that have no jam and can take it.
  int CheckNotJamBoard() const;

  Stage* CSD = nullptr;
  /// The goals as the rules count them, and as the screen shows them, which lags by the icons in flight.
  std::vector<MissionInfo> List_MsInfo_PC;
  std::vector<MissionInfo> List_MsInfo_UI;
  /// The foods still to be made.
  std::vector<MissionInfo> List_MsInfo_Food;
  bool IsTimeBombOver = false;
  Lease<Item> TimeBombOver;
  FailType m_FailType = FailType::None;
  /// The size of the jam goal.
  int Jam_RemainCnt = 0;

 private:
  void OnCreate() override { Instance = this; }
  bool UsesFamily(MissionType type) const;
  std::optional<int> CountInLayout(const MissionInfo& goal) const;
  void FoodSetting();
  bool IsFoodDue(const Board& bd, bool istop) const;
  void ShowGoalChange(size_t slot, int change);
  Routine Co_MissionFailAnimation(Action complete);

  /// For each slot, the place of the next icon among those of this wave.
  std::array<int, Stage::kMaxGoals> oder_speed{};
  /// A food was made since the last move.
  bool food_Spawn = false;
  int food_Interval = 0;
  int food_SpawnCnt = 0;
};

}  // namespace velmorra
