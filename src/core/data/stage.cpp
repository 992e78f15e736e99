/*
 * Ties the members of a stage and its nested records to their keys in the stage file. One
 * `Describe` serves both reading and writing, so a member left out of it is neither loaded nor
 * saved. No ranges are checked here; `DataManager` calls `FindDamage` and `FindProblem` on the
 * stage once it is read. After reading, `Stage::Describe` also completes the drop directions.
 */
#include "core/data/stage.h"

#include "engine/data/fields.h"

namespace velmorra {

void ConveyerBeltInfo::Describe(Fields& f) {
  // The quoted names belong to the file format. Correcting `WaropIndex` in the quotes would part
  // it from the files already written, while the member could be renamed freely.
  f("Type", Type)("Dir_In", Dir_In)("Dir_Out", Dir_Out)("WaropIndex", WaropIndex);
}

void PanelData::Describe(Fields& f) {
  f("paneltype", paneltype)("defence", defence)("value", value)("addData", addData);
}

// The list sits one level down, under its own key, so the file holds an object here and not a bare
// list.
void Pannels::Describe(Fields& f) { f("listinfo", listinfo); }

void MissionInfo::Describe(Fields& f) { f("type", type)("kind", kind)("count", count); }

void Stage::Describe(Fields& f) {
  f("DropDirs", DropDirs)("isUseGravity", isUseGravity);
  f("panels", panels)("items", items)("colors", colors)("focus", focus);

  // Eight spawn lists, from `default` to `Key`, each come twice: plain and with a final `Y`. A new
  // kind of spawned piece needs both entries.
  f("defaultSpawnLine", defaultSpawnLine)("foodSpawnLine", foodSpawnLine);
  f("SpiralSpawnLine", SpiralSpawnLine)("DonutSpawnLine", DonutSpawnLine);
  f("TimeBombSpawnLine", TimeBombSpawnLine)("MysterySpawnLine", MysterySpawnLine);
  f("ChameleonSpawnLine", ChameleonSpawnLine)("KeySpawnLine", KeySpawnLine);
  f("defaultSpawnLineY", defaultSpawnLineY)("foodSpawnLineY", foodSpawnLineY);
  f("SpiralSpawnLineY", SpiralSpawnLineY)("DonutSpawnLineY", DonutSpawnLineY);
  f("TimeBombSpawnLineY", TimeBombSpawnLineY)("MysterySpawnLineY", MysterySpawnLineY);
  f("ChameleonSpawnLineY", ChameleonSpawnLineY)("KeySpawnLineY", KeySpawnLineY);
  f("appearColor", appearColor);

  f("scoreStar1", scoreStar1)("scoreStar2", scoreStar2)("scoreStar3", scoreStar3);
  f("limit_Move", limit_Move)("missionType", missionType);
  // One flag for each of the seven members of `MissionType`, in the same order, beside the single
  // `missionType` above.
  f("isOrderNMission", isOrderNMission)("isOrderSMission", isOrderSMission);
  f("isWaferMission", isWaferMission)("isFoodMission", isFoodMission)("isBearMission", isBearMission);
  f("isIceCreamMission", isIceCreamMission)("isJamMission", isJamMission);
  f("missionInfo", missionInfo);

  // The groups look alike but differ: food has no `MinExist`, the bear has neither `MinExist` nor
  // `SpawnCnt`, the ice cream has intervals alone, and the time bomb adds `FirstCount`.
  f("food_MaxExist", food_MaxExist)("food_Interval", food_Interval)("food_SpawnCnt", food_SpawnCnt);
  f("Spiral_MinExist", Spiral_MinExist)("Spiral_MaxExist", Spiral_MaxExist);
  f("Spiral_Interval", Spiral_Interval)("Spiral_SpawnCnt", Spiral_SpawnCnt);
  f("Donut_MinExist", Donut_MinExist)("Donut_MaxExist", Donut_MaxExist);
  f("Donut_Interval", Donut_Interval)("Donut_SpawnCnt", Donut_SpawnCnt);
  f("TimeBomb_MinExist", TimeBomb_MinExist)("TimeBomb_MaxExist", TimeBomb_MaxExist);
  f("TimeBomb_Interval", TimeBomb_Interval)("TimeBomb_SpawnCnt", TimeBomb_SpawnCnt);
  f("TimeBomb_FirstCount", TimeBomb_FirstCount);
  f("Bear_MaxExist", Bear_MaxExist)("Bear_Interval", Bear_Interval);
  f("IceCream_Interval", IceCream_Interval)("IceCreamCreator_Interval", IceCreamCreator_Interval);
  f("Mystery_SettingType", Mystery_SettingType);
  f("Mystery_MinExist", Mystery_MinExist)("Mystery_MaxExist", Mystery_MaxExist);
  f("Mystery_Interval", Mystery_Interval)("Mystery_SpawnCnt", Mystery_SpawnCnt);
  f("Chameleon_MinExist", Chameleon_MinExist)("Chameleon_MaxExist", Chameleon_MaxExist);
  f("Chameleon_Interval", Chameleon_Interval)("Chameleon_SpawnCnt", Chameleon_SpawnCnt);
  f("Key_MinExist", Key_MinExist)("Key_MaxExist", Key_MaxExist);
  f("Key_Interval", Key_Interval)("Key_SpawnCnt", Key_SpawnCnt);
  f("S_Tree_SettingType", S_Tree_SettingType);
  f("JewelTreeItem", JewelTreeItem)("JewelTreeItemColor", JewelTreeItemColor);

  // Writing ends here, so saving never alters the stage; the completion below is for directions
  // just read.
  if (!f.Reading()) return;
  // A cell that is only marked as a start of gravity still needs a direction.
  for (std::vector<DROP_DIR>& directions : DropDirs) {
    // Only a list that is exactly {List} matches and becomes {U, List}. One such as {L, List} has
    // a side already and stays as it is, and so does an empty one.
    if (directions == std::vector{DROP_DIR::List}) directions = {DROP_DIR::U, DROP_DIR::List};
  }
}

// Replaces whatever was there with 81 entries, one for each cell of the 9 by 9 board, all fed from
// above. None is marked `List`, so starts of gravity have to be added afterwards.
void Stage::CreateGravity() { DropDirs.assign(MatchDefine::MaxCell, {DROP_DIR::U}); }

}  // namespace velmorra
