/*
 * Decides when a food is due, makes it, and keeps a list of the foods still owed. FoodSetting
 * fills that list and charges the foods already in the layout to it; CreatFoodItem does the same
 * for a food it makes, and MissionInterval counts the moves in between.
 */
#include "board/cells/board.h"
#include "board/goals/mission_manager.h"
#include "board/pieces/obstacle_items.h"
#include "engine/base/random.h"

namespace velmorra {

void MissionManager::FoodSetting() {
  List_MsInfo_Food.clear();
  food_Spawn = false;
  food_Interval = food_SpawnCnt = 0;
  if (!CSD->isFoodMission) return;

  for (const MissionInfo& goal : CSD->missionInfo) {
    if (goal.type == MissionType::Food && IsFood(FoodOfGoal(goal.kind))) List_MsInfo_Food.push_back(goal);
  }
  // The goals must be listed before this: three wanted and one laid out leave two to make.
  for (ItemType type : CSD->items) {
    if (IsFood(type)) CreatFoodItemApply(type);
  }
}

bool MissionManager::IsFoodDue(const Board& bd, bool istop) const {
  return (!istop || bd.IsOnSpawnLine(CSD->foodSpawnLine, CSD->foodSpawnLineY)) &&
         FoodItem::m_Count < CSD->food_MaxExist && food_Interval >= CSD->food_Interval &&
         food_SpawnCnt < CSD->food_SpawnCnt;
}

bool MissionManager::CreatFoodItem(Board* bd, bool istop) {
  if (!IsFoodDue(*bd, istop)) return false;
  std::vector<ItemType> wanted;
  for (const MissionInfo& goal : List_MsInfo_Food) {
    if (goal.count > 0) wanted.push_back(FoodOfGoal(goal.kind));
  }
  if (wanted.empty()) return false;

  const ItemType food = PlayRandom().Pick(wanted);
  bd->GenItem(food, ColorType::None, 0, true);
  CreatFoodItemApply(food);
  return true;
}

void MissionManager::CreatFoodItemApply(ItemType type) {
  food_Spawn = true;
  ++food_SpawnCnt;
  const auto goal = std::ranges::find_if(List_MsInfo_Food, [type](const MissionInfo& info) {
    return info.kind == GoalOfFood(type) && info.count > 0;
  });
  if (goal != List_MsInfo_Food.end()) --goal->count;
}

void MissionManager::MissionInterval() {
  if (!CSD->isFoodMission) return;
  // A food made since the last move restarts both counts; this move then already counts as the
  // first, if there is room for another food.
  if (std::exchange(food_Spawn, false)) food_Interval = food_SpawnCnt = 0;
  if (FoodItem::m_Count < CSD->food_MaxExist) ++food_Interval;
}

}  // namespace velmorra
