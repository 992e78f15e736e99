// Lets the game link until the board is built. Delete this file once these two are defined there.

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"

namespace velmorra {

void MatchManager::EndGame() {}
void MissionManager::MoveAddCnt(MoveAddType, int) {}

}  // namespace velmorra
