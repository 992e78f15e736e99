/*
 * Holds the steps for restarting or leaving a stage and decides whether an interstitial may show.
 * An ad-free player is never shown one, and the exit check also needs a highest level of at least
 * 10.
 */
#include "stage/popups/stage_exits.h"

#include "board/turn/match_manager.h"
#include "services/ads/ad_manager.h"
#include "shell/map/stage_item_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"

namespace velmorra {

bool AdsRemoved() { return Progress().AdsFreeChk; }

void ShowInterstitial() {
  if (!AdsRemoved()) AdManager::Instance->ShowInterstitial();
}

void ShowInterstitialOnLeaving() {
  if (StageItemManager::Instance->highestLevel >= kStagesWithoutAds) ShowInterstitial();
}

void RestartStage() { MatchManager::Instance->StartGame(MatchManager::Instance->m_StageIndex); }

void LeaveStage() {
  if (!GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) return;
  for (BackBaseDialog* popup : DialogManager::Instance->Stack()) {
    // Popups already closing are passed over, so their closing is not begun again.
    if (!popup->IsClosing()) DialogManager::Instance->Close(popup);
  }
  MatchManager::Instance->EndGame();
}

}  // namespace velmorra
