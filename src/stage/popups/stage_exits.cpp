#include "stage/popups/stage_exits.h"

#include "board/turn/match_manager.h"
#include "services/ads/ad_manager.h"
#include "shell/map/stage_item_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"

namespace velmorra {

int PriceAt(PriceRow first, int offset) {
  const size_t row = static_cast<size_t>(first) + offset;
  if (row < Tables().m_buyprice.size()) return Tables().m_buyprice[row].buyprice;
  Debug::LogError("Table/8_buyprice has no row {}", row);
  return 0;
}

int ShownStageNumber() {
  const int stage = MatchManager::Instance->m_StageIndex;
  return stage > GameData::kLastMapStage ? stage % 10 : stage;
}

std::string StageTitle() {
  constexpr int kLevelText = 39;
  return Localized(kLevelText) + " " + std::to_string(ShownStageNumber());
}

bool AdsRemoved() { return Progress().AdsFreeChk; }

void ShowInterstitial() {
  if (!AdsRemoved()) AdManager::Instance->ShowInterstitial();
}

void ShowInterstitialOnLeaving() {
  if (StageItemManager::Instance->highestLevel >= kStagesWithoutAds) ShowInterstitial();
}

void RestartStage() { MatchManager::Instance->StartGame(); }

void LeaveStage() {
  if (!GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) return;
  DialogManager::Instance->CloseAll();
  MatchManager::Instance->EndGame();
}

}  // namespace velmorra
