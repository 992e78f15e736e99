// What the popup manager does about the back key, and about the application going away.

#include "board/turn/match_manager.h"
#include "engine/input/input.h"
#include "services/ads/ad_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/ports.h"
#include "shell/shortcuts.h"

namespace velmorra {

void DialogManager::OnUpdate() {
  if (Engine::Get().input().WasPressed(Key::Back)) OnBackKey();
}

void DialogManager::OnBackKey() {
  if (shellPorts.tutorial->IsTutorial()) return shellPorts.tutorial->OnSkipButtonClicked();
  if (IsInputLocked()) return;
  if (m_backDialogList.empty()) return OnBackKeyWithoutPopup();

  while (!m_backDialogList.empty()) {
    BackBaseDialog* top = m_backDialogList.back().get();
    if (top && top->node().IsActive()) {
      if (!top->IsClosing()) top->BackButtonClick();
      return;
    }
    m_backDialogList.pop_back();
    BackgroundSetting();
  }
}

void DialogManager::OnBackKeyWithoutPopup() {
  if (!GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) {
    // Until the texts are loaded, the popup would have nothing to say.
    if (!Tables().m_LocalizingData.empty()) Open(DialogIds::GameQuitPopup);
    return;
  }
  // Unlike a press on the board, this need not wait for the board to come to rest or for a booster on its
  // way: a restart or a quit stops all of that, and a resume lets it go on.
  const MatchManager& match = *MatchManager::Instance;
  const bool playersTurn = match.m_StepType == StepType::Wait && !match.isSwitching;
  if (playersTurn || match.m_MatchState == MatchState::GameClear) Open(DialogIds::PausePopup);
}

void DialogManager::OnPause(bool paused) {
  if (AdManager::Instance->IsRewardShowAd) return;
  const bool wasPaused = std::exchange(isPause, paused);
  if (paused || !wasPaused) return;

  if (!GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch)) return;
  if (shellPorts.tutorial->IsTutorial() || !m_backDialogList.empty()) return;
  const MatchState state = MatchManager::Instance->m_MatchState;
  if (state == MatchState::Playing || state == MatchState::Shuffling) Open(DialogIds::PausePopup);
}

}  // namespace velmorra
