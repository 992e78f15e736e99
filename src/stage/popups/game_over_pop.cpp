/*
 * Reports a lost play when it opens, then restarts the stage or leaves it for the map. A replay is
 * left to CloseCall, while the exit calls LeaveStage itself after closing.
 */
#include "stage/popups/game_over_pop.h"

#include "board/turn/match_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/shortcuts.h"
#include "stage/popups/stage_exits.h"
#include "stage/popups/stage_title.h"

namespace velmorra {

void GameOverPop::OnCreate() {
  OnClick(*this, "Replay", [this] { replayclick(); });
  OnClick(*this, "Exit", [this] { GameoverExit(); });
  OnClick(*this, "Close", [this] { GameoverExit(); });
}

// Reports the play as ended without a win, so running it twice for one play would report it twice.
void GameOverPop::OnInit() {
  Child<Label>("Title").SetText(StageTitle());
  MatchManager::Instance->Analytics_GameEnd(false);
  MatchManager::Instance->PlayTimeCheck();
}

void GameOverPop::replayclick() {
  PlaySound("play_click");
  ShowInterstitial();
  CloseCall = RestartStage;
  Close();
}

void GameOverPop::GameoverExit() {
  GameManager& game = *GameManager::Instance;
  // Leaving is marked as a quit only when no new stage was cleared.
  if (!game.newstageclear) game.playquitchk = true;
  ShowInterstitialOnLeaving();
  Close();
  LeaveStage();
}

}  // namespace velmorra
