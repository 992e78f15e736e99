#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/save/security_prefs.h"
#include "playtest/state.h"

namespace velmorra::playtest {
namespace {

// Outside the game scene no progress is loaded, and it reads as none.
const StatePart kProgress([](Driver& /*driver*/, Json& state) {
  const GameData none{.MyItemCnt = std::vector<int>(GameData::kBoosterCount)};
  const GameData& data = GameManager::Instance ? GameManager::Instance->GameData : none;
  state["gold"] = data.MyGold;
  state["stars"] = data.MyStar;
  state["cleared"] = SecurityPrefs::GetInt("CurrentStage");
  state["boosters"] = data.MyItemCnt;
});

}  // namespace
}  // namespace velmorra::playtest
