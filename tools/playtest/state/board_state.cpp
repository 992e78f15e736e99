/*
 * Adds the stage on screen to `state`, and gives it alone through `board`. Both call one function,
 * which reads the live match, its goals and its cells into JSON.
 */
#include <nlohmann/json.hpp>

#include "board/board_faults.h"
#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "playtest/stage_play.h"
#include "playtest/state.h"

namespace velmorra::playtest {
namespace {

Json DescribeCell(const Board& cell) {
  const Item* item = cell.m_Item;
  // A cell without an item still gets both members, under the name of `None`, so the keys do not
  // vary.
  Json json = {{"item", NameOf(item ? item->m_ItemType : ItemType::None)},
               {"color", NameOf(item ? item->m_Color : ColorType::None)},
               {"panels", Json::array()}};
  for (const Panel* panel : cell.m_ListPanel) {
    json["panels"].push_back({{"type", NameOf(panel->m_PanelType)}, {"defence", panel->Defence}});
  }
  // Only a bomb has this member. The item is not checked for null here, so `Holds` has to be false
  // for an empty cell.
  if (cell.Holds(ItemType::TimeBomb)) json["turns"] = item->m_Value;
  return json;
}

Json DescribeBoard() {
  // Has to come first: off a stage the board reads as null, and the managers below are not
  // touched.
  if (!IsInStage()) return nullptr;
  const MatchManager& match = *MatchManager::Instance;
  Json board = {{"state", NameOf(match.m_MatchState)},
                {"step", NameOf(match.m_StepType)},
                {"moves", match.m_CSD.limit_Move},
                {"score", match.GameScore},
                {"goals", Json::array()},
                {"cells", Json::array()},
                {"stage", match.m_StageIndex},
                {"faults", FindBoardFaults()}};
  for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) {
    board["goals"].push_back({{"kind", NameOf(goal.kind)}, {"count", goal.count}});
  }
  for (const Board* cell : match.m_ListBoard) board["cells"].push_back(DescribeCell(*cell));
  return board;
}

const StatePart kBoard([](Driver& /*driver*/, Json& state) { state["board"] = DescribeBoard(); });

const Command kBoardCommand("board", [](Call& call) { call.reply["board"] = DescribeBoard(); });

}  // namespace
}  // namespace velmorra::playtest
