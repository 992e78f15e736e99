/*
 * Prepares the goals of a stage from its layout. MissionSetting stores the stage, replaces the
 * counts that follow from the cells, sets up the foods and then copies the goals into one list for
 * the rules and one for the screen. The counting methods read the stage through CSD, so it is set
 * before they are called.
 */
#include "board/blockers/panel_manager.h"
#include "board/goals/mission_manager.h"
#include "board/ports.h"
#include "core/base/debug.h"

namespace velmorra {
namespace {

/// The goals of family `OrderN` that ask for every hit point of a blocker.
constexpr std::pair<MissionKind, PanelType> kLayeredGoals[] = {
    {MissionKind::Bread, PanelType::Bread_Block}, {MissionKind::LollyCage, PanelType::Lolly_Cage},
    {MissionKind::IceCage, PanelType::Ice_Cage},  {MissionKind::Bottle, PanelType::Bottle_Cage},
    {MissionKind::S_Tree, PanelType::S_Tree},
};

/// Whether jam can ever cover a cell with this layer that has none yet.
bool AwaitsJam(const PanelData& layer) {
  if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return false;
  const Panel* info = PanelManager::Instance->GetPanelInfo(layer.paneltype);
  // PanelDestroy alone is enough; without it, ItemExist and TogetherMission must both be set. A
  // type that has no panel info passes too.
  return !info || info->PanelDestroy || (info->ItemExist && info->TogetherMission);
}

}  // namespace

void MissionManager::MissionSetting(Stage& stage) {
  m_FailType = FailType::None;
  IsTimeBombOver = false;
  CSD = &stage;
  MoveLimitInit();
  boardPorts.view->ScoreUIInit();

  // A goal for which CountInLayout returns nothing keeps its count. This changes the stage itself
  // and must come before the copy into List_MsInfo_PC.
  for (MissionInfo& goal : stage.missionInfo) goal.count = CountInLayout(goal).value_or(goal.count);
  Jam_RemainCnt = stage.isJamMission ? CheckNotJamBoard() : 0;
  FoodSetting();

  List_MsInfo_PC = stage.missionInfo;
  // oder_speed has kMaxGoals entries and is indexed by slot, so a longer list would reach beyond
  // it.
  if (List_MsInfo_PC.size() > Stage::kMaxGoals) {
    Debug::LogError("미션갯수가 4개 초과!!!!");
    List_MsInfo_PC.resize(Stage::kMaxGoals);
  }
  List_MsInfo_UI = List_MsInfo_PC;
  boardPorts.view->MissionInit(List_MsInfo_UI);
  SequenceInit();
}

/// Nothing for a goal whose count is the file's.
std::optional<int> MissionManager::CountInLayout(const MissionInfo& goal) const {
  if (!UsesFamily(goal.type)) return std::nullopt;
  if (goal.type == MissionType::Wafer) return CheckPanelCnt(PanelType::Wafer_floor);
  if (goal.type == MissionType::IceCream) return CheckIceCreamCnt();
  if (goal.type == MissionType::Jam) return CheckNotJamBoard();
  if (goal.type == MissionType::OrderS && goal.kind == MissionKind::TimeBomb) {
    return CheckItemCnt(ItemType::TimeBomb);
  }
  if (goal.type != MissionType::OrderN) return std::nullopt;
  // Counts layers, where the goals below count hit points: one layer with defence 3 is 1 here and
  // 3 there.
  if (goal.kind == MissionKind::Cracker) return CheckPanelCnt_NotDef(PanelType::Cracker);
  for (const auto& [kind, blocker] : kLayeredGoals) {
    if (goal.kind == kind) return CheckPanelCnt(blocker);
  }
  return std::nullopt;
}

int MissionManager::CheckPanelCnt(PanelType type) const {
  int hitPoints = 0;
  for (const Pannels& cell : CSD->panels) {
    for (const PanelData& layer : cell.listinfo) {
      // A negative defence adds nothing: layers of 2, -1 and 3 give 5.
      if (layer.paneltype == type) hitPoints += std::max(layer.defence, 0);
    }
  }
  return hitPoints;
}

int MissionManager::CheckPanelCnt_NotDef(PanelType type) const {
  int layers = 0;
  for (const Pannels& cell : CSD->panels) {
    layers += static_cast<int>(std::ranges::count(cell.listinfo, type, &PanelData::paneltype));
  }
  return layers;
}

int MissionManager::CheckItemCnt(ItemType type) const {
  return static_cast<int>(std::ranges::count(CSD->items, type));
}

int MissionManager::CheckNotJamBoard() const {
  // all_of is true for an empty list, so a cell without layers is ruled out first. One layer that
  // fails AwaitsJam is enough to leave the cell out.
  return static_cast<int>(std::ranges::count_if(CSD->panels, [](const Pannels& cell) {
    return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, AwaitsJam);
  }));
}

}  // namespace velmorra
