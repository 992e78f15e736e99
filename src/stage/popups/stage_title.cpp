/*
 * Supplies the shown number and title of the current stage; past the last map stage, only the
 * final digit is shown.
 */
#include "stage/popups/stage_title.h"

#include "board/turn/match_manager.h"
#include "shell/shortcuts.h"

namespace velmorra {

int ShownStageNumber() {
  const int stage = MatchManager::Instance->m_StageIndex;
  return stage > GameData::kLastMapStage ? stage % 10 : stage;
}

std::string StageTitle() {
  constexpr int kLevelText = 39;
  return Localized(kLevelText) + " " + std::to_string(ShownStageNumber());
}

}  // namespace velmorra
