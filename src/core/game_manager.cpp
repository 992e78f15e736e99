/*
 * Switches between the game's screens, starts stages and runs the two timers that pace ads.
 * `EnterStage` tests the stage file, switches the screen and starts a routine that hands the stage
 * to the match one frame later. On start the main screen is opened first, and the loading routine
 * then runs over the following frames. The ad timers only raise flags, which other code reads.
 */
#include "core/game_manager.h"

#include "core/data/data_manager.h"
#include "core/ports.h"
#include "core/tables/table_data_manager.h"
#include "engine/motion/tween.h"

namespace velmorra {
namespace {

constexpr int kTweenCapacity = 3000;
constexpr int kSequenceCapacity = 1000;
constexpr double kAdPacingSeconds = 120;

}  // namespace

void GameManager::Describe(Fields& f) {
  f("UICamera", UICamera)("WorldCamera", WorldCamera)("MatchCamera", MatchCamera);
  f("m_WorldMap", m_WorldMap)("m_UIRootInfo", m_UIRootInfo);
  f("isPlayFromEditor", isPlayFromEditor)("isTest", isTest)("openStage", openStage);
}

void GameManager::OnCreate() {
  Instance = this;
  tween::Reserve(kTweenCapacity, kSequenceCapacity);
  Init();
}

void GameManager::OnStart() {
  SetGameState(GAMESTATE::Main);
  StartRoutine(Process());
}

void GameManager::Init() {
  m_gameresult_add_displaychk = m_add_displaychk = m_ratechk = m_ratepopchk = false;
  m_isTouch = true;
}

// Screens

void GameManager::SetGameState(GAMESTATE gamestate) {
  // A value without a name leaves the camera and the map as they are.
  if (!NameOf(gamestate).empty()) {
    WorldCamera->SetEnabled(gamestate != GAMESTATE::ThreeMatch);
    m_WorldMap->SetActive(gamestate == GAMESTATE::WorldMap);
  }
  // The camera and the map are set before this return, so asking for the current screen again
  // still corrects them but does not restart its UI.
  if (m_CrruntUI && m_CrruntUI->m_GameState == gamestate) return;

  // The old screen ends while its node is still active, and the new one starts only after all the
  // roots have been switched.
  if (m_CrruntUI) m_CrruntUI->EndUI();
  for (UI_Base* root : m_UIRootInfo) {
    if (!root) continue;
    const bool wanted = root->m_GameState == gamestate;
    if (wanted) m_CrruntUI = root;
    root->node().SetActive(wanted);
  }
  if (m_CrruntUI) m_CrruntUI->StartUI();
}

bool GameManager::EqualCurrentGameState(GAMESTATE state) {
  if (Instance) return Instance->GetGameState() == state;
  Debug::LogError("GameManager Instance is NOT Created. CANNOT fount GameState");
  return false;
}

void GameManager::GameStart(int stage) { StartRoutine(Co_GameStart(stage)); }

Routine GameManager::Co_GameStart(int stage) {
  co_await NextFrame();
  // Stages count from 1 and this call takes one less: stage 5 passes 4 here, while the match gets
  // 5.
  corePorts.stageList->SetNowPlayStage(stage - 1);
  corePorts.match->StartGame(stage);
  entering_stage_ = 0;
}

bool GameManager::CanStartStage(int stage) { return DataManager::LoadStage(stage).has_value(); }

bool GameManager::EnterStage(int stage) {
  if (!CanStartStage(stage)) return false;
  // Set before the switch, so that the screen's `StartUI` can already ask which stage is coming.
  // `Co_GameStart` clears it once the match has started.
  entering_stage_ = stage;
  SetGameState(GAMESTATE::ThreeMatch);
  GameStart(stage);
  return true;
}

// Progress

void GameManager::SetRewardIndexToNext() {
  const int last = static_cast<int>(TableDataManager::Instance->m_FreeRewardlist.size()) - 1;
  const int now = GameData.FreeRewardnowindex;
  // Wraps around: with five rewards 3 becomes 4, and 4 becomes 0. An index out of range goes to 0,
  // as does any index when the list is empty, since `last` is then -1.
  GameData.Set(&GameData::FreeRewardnowindex, now >= 0 && now < last ? now + 1 : 0);
}

void GameManager::SetAndSaveAlreadyReachedWorldMap() {
  // `exchange` returns the old value, so only the call that raises the flag writes it to the
  // prefs; later ones, such as the one on quitting, do nothing.
  if (!std::exchange(IsAlreadyReachedWorldMap, true))
    SecurityPrefs::SetBool(IS_ALREADY_REACHED_WORLDMAP, true);
}

// Ad pacing

void GameManager::GameResultAddChk() {
  // Without the stop, an earlier wait would go on and raise the flag too soon: started at 0 and
  // again at 100 seconds, it would go up at 120 instead of 220.
  result_ad_timer_.Stop();
  result_ad_timer_ = StartRoutine(AddTimechk());
}

void GameManager::ResumeAdsTimechk() {
  display_ad_timer_.Stop();
  display_ad_timer_ = StartRoutine(Add_Display_Time());
}

Routine GameManager::AddTimechk() {
  co_await Seconds(kAdPacingSeconds);
  m_gameresult_add_displaychk = true;
}

Routine GameManager::Add_Display_Time() {
  // Lowers its flag before waiting, which `AddTimechk` does not do: that one only ever raises its
  // flag.
  m_add_displaychk = false;
  co_await Seconds(kAdPacingSeconds);
  m_add_displaychk = true;
}

}  // namespace velmorra
