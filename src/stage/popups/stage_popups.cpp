/*
 * Passes the board's popup requests on to the dialog manager and hands the typed popups their data
 * once they are open. Where a popup's type is needed, a null result is met with doing nothing or
 * with a neutral value.
 */
#include "stage/popups/stage_popups.h"

#include "shell/popups/dialog_manager.h"
#include "stage/popups/game_continue_pop.h"
#include "stage/popups/game_result_pop.h"
#include "stage/popups/mission_pop.h"

namespace velmorra {

void StagePopupOpener::CloseAll() { DialogManager::Instance->CloseAll(); }

void StagePopupOpener::Open(DialogIds id) { DialogManager::Instance->Open(id); }

void StagePopupOpener::OpenMissionPopup(const Stage& stage) {
  if (auto* goals = DialogManager::Instance->Open<MissionPop>(DialogIds::MissionPopup)) {
    goals->MissioninfoSetting(stage);
  }
}

void StagePopupOpener::OpenContinuePopup(int continueType, int failCnt) {
  auto* offer = DialogManager::Instance->Open<GameContinuePop>(DialogIds::GameContinuePopup);
  if (!offer) return;
  offer->continueType = continueType;
  offer->failCnt = failCnt;
  // OnInit has to follow the two assignments, so that it sets the offer up from this failure's
  // values.
  offer->OnInit();
}

Admob_NativeAdUI* StagePopupOpener::NativeAdUI() {
  // The popup is opened only to reach its ad panel, and closed at once.
  auto* result = DialogManager::Instance->Open<GameResultPop>(DialogIds::GameResultPopup_NativeAds);
  DialogManager::Instance->Close(DialogIds::GameResultPopup_NativeAds);
  return result ? result->NativeUI() : nullptr;
}

int StagePopupOpener::ContinueType() {
  const auto* offer = DialogManager::Instance->GetDialog<GameContinuePop>(DialogIds::GameContinuePopup);
  // Without such a popup the answer is 0.
  return offer ? offer->continueType : 0;
}

}  // namespace velmorra
