#include <nlohmann/json.hpp>

#include "board/cells/board.h"
#include "board/turn/match_manager.h"
#include "core/game_manager.h"
#include "playtest/command.h"
#include "playtest/stage_play.h"
#include "shell/map/world_map_ui.h"
#include "shell/rewards/reward_box.h"
#include "shell/timers/time_manager.h"
#include "specials/pieces/jelly_mon.h"

// Moments that come by chance or at a certain hour, brought about at once, each through the code that brings
// it about in play.

namespace velmorra::playtest {
namespace {

/// How many stars the achievement of the star series wants for its first step.
constexpr int kFirstStarStep = 10;

void RequireStage() {
  if (!IsInStage()) throw Failure("no stage is on screen");
}

void RequireRestingBoard() {
  RequireStage();
  const MatchManager& match = *MatchManager::Instance;
  if (match.m_MatchState != MatchState::Playing || !match.IsAtRest())
    throw Failure("the board is not at rest");
}

/// The sale of the early hours, as a time server's answer at such an hour raises it.
const Command kSale("sale", [](Call& /*call*/) {
  if (!UI_WorldMap::Instance) throw Failure("the world map is not on screen");
  TimeManager::Instance->RaiseSuperSale();
  UI_WorldMap::Instance->MyDataSetting();
});

/// Sends the gift box across the stage on screen.
const Command kFlyingBox("flying-box", [](Call& /*call*/) {
  RequireStage();
  RewardBox::Instance->PlayRewardBox(false);
});

/// Shuffles the board as it is when no swap is left.
const Command kShuffle("shuffle", [](Call& /*call*/) {
  RequireRestingBoard();
  MatchManager::Instance->SetMatchState(MatchState::Shuffling);
});

/// Fills the first jelly monster on the board, and taps it to choose where it jumps.
const Command kFeedMonster("feed-monster", [](Call& call) {
  RequireRestingBoard();
  for (Board* board : MatchManager::Instance->m_ListBoard) {
    if (!board->Holds(ItemType::JellyMon)) continue;
    static_cast<JellyMon*>(board->m_Item)->CopyJellyMon(JellyMon::MaxEatCnt);
    call.reply["cell"] = {board->X, board->Y};
    call.driver.Tap(CellPoint({board->X, board->Y}));
    return;
  }
  throw Failure("there is no jelly monster on the board");
});

/// Reaches the first step of the star achievement, which a signed-in player is told of.
const Command kAchievement("achievement", [](Call& /*call*/) {
  if (!GameManager::Instance || !GameManager::Instance->IsLoaded()) throw Failure("`boot` has to come first");
  GameManager::Instance->GPGS_AchivenmentCompare(GameManager::kStarSeries, kFirstStarStep);
});

}  // namespace
}  // namespace velmorra::playtest
