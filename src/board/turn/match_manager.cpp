/*
 * Starts and stops a stage and runs the machine that plays it. StartGame takes a definition, ends
 * whatever was under way through StopPlay, resets the steps and lays out goals, cells and pieces.
 * The board then stands still until the match state becomes Playing, which enters the Matching
 * step. From there OnUpdate drives the current step, steps name their successors through SetStep,
 * and SetMatchState starts longer phases such as the shuffle, bonus time and the end. The score,
 * the combo count and the bursting of marked cells are handled here too.
 */
#include "board/turn/match_manager.h"

#include "board/blockers/cake_panel.h"
#include "board/display/border.h"
#include "board/display/gravity_displayer.h"
#include "board/goals/mission_manager.h"
#include "board/pieces/item_manager.h"
#include "board/ports.h"
#include "board/steps/bear_steps.h"
#include "board/steps/matching_step.h"
#include "board/steps/turn_steps.h"
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "services/ads/admob_manager.h"

namespace velmorra {

void MatchManager::Describe(Fields& f) {
  f("GameField", GameField)("m_Border", m_Border)("Board_Prefab", Board_Prefab)("m_DataSet", m_DataSet);
  f("bgmVolume", bgmVolume)("delayTimeShowSkipButton", delayTimeShowSkipButton);
  f("appearAdditionalItemTime", appearAdditionalItemTime);
}

void MatchManager::OnCreate() {
  if (!Instance) Instance = this;
}

void MatchManager::OnStart() {
  m_DicStep[StepType::Wait] = std::make_unique<WaitStep>();
  m_DicStep[StepType::Shuffling] = std::make_unique<ShufflingStep>();
  m_DicStep[StepType::Matching] = std::make_unique<MatchingStep>();
  m_DicStep[StepType::TimeBomb] = std::make_unique<TimeBombStep>();
  m_DicStep[StepType::IceCream] = std::make_unique<IceCreamStep>();
  m_DicStep[StepType::ConveyerBelt] = std::make_unique<ConveyerBeltStep>();
  m_DicStep[StepType::Chameleon] = std::make_unique<ChameleonStep>();
  m_DicStep[StepType::MagicColor] = std::make_unique<MagicColorStep>();
  m_DicStep[StepType::BearJump] = std::make_unique<BearJumpStep>();
  m_DicStep[StepType::BearSpawn] = std::make_unique<BearSpawnStep>();
  m_DicStep[StepType::Mission] = std::make_unique<MissionStep>();
  m_DicStep[StepType::Clear] = std::make_unique<ClearStep>();
  m_DicStep[StepType::Fail] = std::make_unique<FailStep>();

  InitNativeAd();
  // The position in this list is the cell's address: GetBoard reads index 20 as x 2, y 2 on a grid
  // nine wide.
  for (int i = 0; i < MatchDefine::MaxCell; ++i) {
    m_ListBoard.push_back(&ObjectPool::Instance->GetObject<Board>(Board_Prefab, GameField));
  }
}

void MatchManager::InitNativeAd() { AdMob_Manager::Instance->InitNativeAd(boardPorts.popups->NativeAdUI()); }

void MatchManager::OnUpdate() {
  if (m_Step) m_Step->Step_Process();
}

void MatchManager::OnPause(bool paused) {
  // Coming back does not set the flag again, so one pause keeps PlayTimeCheck from reporting this
  // play.
  if (paused) IsPlaytimeChk = false;
}

// Starting a stage

void MatchManager::StartGame(int stage) {
  boardPorts.popups->CloseAll();
  m_StageIndex = stage;
  LoadAndStart(0);
}

void MatchManager::StartGame() { LoadAndStart(m_DataSet); }

void MatchManager::StartLooseStage(Stage stage) {
  loose_stage_ = std::move(stage);
  StartGame(kLooseStage);
}

void MatchManager::LoadAndStart(int set) {
  // The loose stage is copied out, not moved, so that the same one can be loaded again for a
  // restart.
  const bool loose = m_StageIndex == kLooseStage && loose_stage_;
  if (std::optional<Stage> stage = loose ? loose_stage_ : DataManager::LoadStage(m_StageIndex, set)) {
    StartGame(std::move(*stage));
  } else {
    EndGame();
  }
}

void MatchManager::StartGame(Stage stage) {
  // Must come before the pool is restored: running routines and tweens may still hold pieces that
  // the pool is about to take back.
  StopPlay();
  ObjectPool::Instance->Restore_All();
  GameField->Show();
  SoundManager::Instance->PlayBGM("play_bgm1", true, true, bgmVolume);
  m_CSD = std::move(stage);
  if (!m_CSD.isUseGravity) m_CSD.CreateGravity();

  // The steps are made once and reused by every stage, so what they remember, such as the first
  // wait of WaitStep, has to be reset here.
  for (auto& [type, step] : m_DicStep) step->Step_Init();
  VariableInit();
  ItemManager::Instance->Init();
  boardPorts.view->UI_Init();
  MissionManager::Instance->MissionSetting(m_CSD);
  MissionPopupSetting(m_CSD);
  StageSetting(m_CSD);
  // Needs the goals and the colour pool in place: it adds moves through MissionManager and trims
  // the pool, which StageSetting would otherwise clear and refill.
  CrazyLevelSetting();

  BoardSetting(m_CSD);
  PanelSetting(m_CSD);
  ItemSetting();
  BoardPosionSetting();

  boardPorts.rewardBox->ReStart();
  GravityDisplayer::ClearData();
  // Stores the state only. No step is current yet, so OnUpdate has nothing to run.
  SetMatchState(MatchState::PrepareGame);
  AdMob_Manager::Instance->RequestNativeAd();
  InitSpecialStageData();
  IsPlaytimeChk = true;
  GameStartTime = Time::Real();
}

/// Ends all that the stage in play has under way, at whatever moment it is restarted or left.
void MatchManager::StopPlay() {
  boardPorts.abilities->CancelAbilities();
  StopAllRoutines();
  MissionManager::Instance->StopAllRoutines();
  FocusInit();
  HintInit();
  tween::KillBelow(*GameField);
  for (Board* bd : m_ListBoard) bd->StopActivity();
  // Bonus time may have been sped up by its skip button, and the routine that restores the speed
  // has just been stopped.
  ResetTimeScale();
  boardPorts.view->HideSkipButton();

  m_Step = nullptr;
  m_StepType = StepType::Wait;
  m_MatchState = MatchState::PrepareGame;
  m_TouchState = TouchState::Switching;
  isSwitching = SpecialEffect = IsShowComboText = false;
  // Stopped routines never reach the lines that lower these counts. A CreateCnt left above zero
  // would make the next bonus time wait for ever.
  input_holds_ = CreateCnt = 0;
  BaseStep::isItemStep = CakePanel::IsCakeAbility = Board::isTutorialSeed = false;
  Board::List_Seed.clear();
  Item::ForgetGesture();
}

void MatchManager::VariableInit() {
  ComboCnt = 1;
  CountineFail = GameScore = 0;
  IsAppearAdditionalColorItem = false;
  boardPorts.view->ScoreUpdate(0);
}

void MatchManager::MissionPopupSetting(const Stage& stage) { boardPorts.popups->OpenMissionPopup(stage); }

bool MatchManager::TutorialCheck() {
  constexpr int kLastPage = 10;
  return m_DataSet == 0 && boardPorts.tutorial->StartTutorial(m_StageIndex, 0, kLastPage);
}

// The step machine

void MatchManager::SetStep(StepType step) {
  // A popup that closes after the stage was left must not set the hidden board going.
  if (!GameField->IsShown()) return;
  // Type and pointer are set before Step_Play, because that may call SetStep itself, as WaitStep
  // does for a shuffle. The inner call's step then stays current when this one returns.
  m_StepType = step;
  m_Step = m_DicStep.at(step).get();
  m_Step->Step_Play();
}

void MatchManager::ResumeMatching() {
  if (m_StepType != StepType::Matching) SetStep(StepType::Matching);
}

void MatchManager::SetMatchState(MatchState state) {
  m_MatchState = state;
  switch (state) {
    case MatchState::PrepareGame:
      return;
    case MatchState::Playing:
      // Play enters through Matching, not Wait, so the board settles before the player gets a
      // turn.
      return SetStep(StepType::Matching);
    case MatchState::Shuffling:
      return Shuffling();
    case MatchState::BonusTime:
      Anlytics_BonusTime();
      return BonusTime();
    case MatchState::GameClear:
      return GameClear();
    case MatchState::GameFail:
      return GameFail();
  }
}

bool MatchManager::IsAtRest() const { return std::ranges::none_of(m_ListBoard, &Board::IsBusy); }

bool MatchManager::IsPlayersTurn() const {
  // The step type alone is not enough: StopPlay leaves it at Wait while no step is current.
  return m_Step && m_MatchState == MatchState::Playing && m_StepType == StepType::Wait && !isSwitching &&
         input_holds_ == 0;
}

// Score and combos

void MatchManager::ScoreTextShow(int score, const Board* board, ColorType color) {
  GameScore += score;
  if (board) boardPorts.view->ScoreText(score, board->GetBoardPos(), color);
  boardPorts.view->ScoreUpdate(GameScore);
}

void MatchManager::ComboPlus(bool sound) {
  constexpr std::string_view kSounds[] = {"combo1", "combo2", "combo3", "combo4"};

  // The sound is chosen before the count rises: a count of 1 gives the first, 4 and above the
  // last. The count must be at least 1, or the unsigned index would wrap around.
  if (sound) SoundManager::Instance->PlayEffect(kSounds[std::min<size_t>(ComboCnt, std::size(kSounds)) - 1]);
  // Outside normal play the count stands still, so the waves of bonus time repeat one sound.
  if (m_MatchState == MatchState::Playing) ++ComboCnt;
}

void MatchManager::ComboText() {
  constexpr int kFirstPraised = 4;

  // The flag is also cleared here when no praise is due. Co_BonusTime reads it later to leave the
  // text its moment. Three calls of ComboPlus in play take the count from 1 to 4, the first that
  // is praised.
  IsShowComboText = m_MatchState == MatchState::Playing && ComboCnt >= kFirstPraised;
  if (IsShowComboText) {
    boardPorts.view->ComboText(ComboCnt);
    GameManager::Instance->GPGS_AchivenmentCompare(GameManager::kComboSeries, ComboCnt);
  }
  ComboCnt = 1;
}

void MatchManager::MatchBrust(const std::vector<Board*>& boards) {
  constexpr float kClearerDelay = 0.1f;

  for (Board* bd : boards) {
    // Taking the mark away before the burst means that a cell listed twice bursts once.
    if (!std::exchange(bd->m_isMatchBrust, false)) continue;
    const bool clearer =
        bd->Holds(ItemType::Line_X) || bd->Holds(ItemType::Line_Y) || bd->Holds(ItemType::Line_C);
    bd->Brust(false, clearer ? kClearerDelay : 0, false, true);
  }
}

}  // namespace velmorra
