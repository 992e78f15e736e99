/*
 * Plays out a cleared stage, and places the pieces that a continue grants. Co_BonusTime turns the
 * remaining moves into bonus pieces, bursts special pieces until none is found, and then sets
 * GameClear. The pieces are made by routines that overlap, so CreateCnt tells the bursting when
 * all of them are in place. Bursting in turn relies on the step machine, which has to come to
 * Clear after each cascade.
 */
#include "board/goals/mission_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"

namespace velmorra {
namespace {

/// Lets the praise, the last goal icons and the banner each have their moment.
constexpr float kBeat = 0.8f;
constexpr float kPauseWithoutMoves = 2;
constexpr float kBetweenBonusPieces = 0.1f;
constexpr float kBetweenBursts = 0.2f;
// From a sparkle to the piece that it hides.
constexpr float kBonusSparkle = 0.2f;
constexpr float kContinueSparkle = 0.1f;

constexpr float kMusicVolume = 0.5f;
constexpr float kSkipSpeed = 3;

}  // namespace

void MatchManager::BonusTime() {
  StartRoutine(CalculateAppearAdditionalColorItemRoutine());
  StartRoutine(Co_BonusTime());
}

Routine MatchManager::Co_BonusTime() {
  if (IsShowComboText) co_await Seconds(kBeat);
  if (m_CSD.limit_Move > 0) {
    co_await Seconds(kBeat);
    showSkipButtonRouine = StartRoutine(ShowSkipButtonRoutine());
    boardPorts.view->BonusTime();
    SoundManager::Instance->PlayEffect("bonus_time");
    SoundManager::Instance->PlayBGM("clear_bgm", true, true, kMusicVolume);
    co_await Seconds(kBeat);
    co_await Co_SpendMoves();
  } else {
    co_await Seconds(kPauseWithoutMoves);
  }
  // Runs without moves as well, so special pieces left on the board still burst before the result.
  co_await Co_AllBrustSpecialPiece();

  // A short bonus time ends before the button is due, and it must not appear over the result. One
  // already shown is hidden by GameClear.
  showSkipButtonRouine.Stop();
  ResetTimeScale();
  SetMatchState(MatchState::GameClear);
}

/// Turns each move that is left into a bonus piece.
Routine MatchManager::Co_SpendMoves() {
  int remain_MoveCnt = m_CSD.limit_Move;
  while (remain_MoveCnt > 0) {
    if (Board* cell = GetNormalItemBoard()) {
      // The move is paid before its piece exists: three moves left report 2, 1 and 0.
      MissionManager::Instance->ApplyOfBonusTime(--remain_MoveCnt);
      StartRoutine(CreateBonusItem(cell));
      co_await Seconds(kBetweenBonusPieces);
    } else if (CreateCnt > 0 || GetSpecialItem()) {
      // Bursting the special pieces may bring ordinary ones down, and then the loop goes on
      // spending.
      co_await Co_AllBrustSpecialPiece();
    } else {
      // Nothing is left that could bring an ordinary piece.
      remain_MoveCnt = 0;
      MissionManager::Instance->ApplyOfBonusTime(0);
    }
  }
}

Routine MatchManager::CreateBonusItem(Board* board) {
  // Stays raised through the sparkle until the piece is placed, so bursting cannot start in
  // between.
  ++CreateCnt;
  SoundManager::Instance->PlayEffect("create_bonus");
  boardPorts.effects->BonusItemChangeEffect(board->GetBoardPos());
  co_await Seconds(kBonusSparkle);
  const ItemType type = PlayRandom().Range(0, 2) == 0 ? ItemType::BonusBomb : ItemType::BonusCross;
  board->GenItem(type, ColorType::None, 0, false, true);
  --CreateCnt;
}

Routine MatchManager::Co_AllBrustSpecialPiece() {
  while (CreateCnt > 0) co_await EndOfFrame();
  while (Board* cell = GetSpecialItem()) {
    cell->Brust(false, 0, true, true);
    // Also moves the step type away from Clear; otherwise the wait below would end at once on the
    // value left by the last cascade.
    SetStep(StepType::Matching);
    co_await Seconds(kBetweenBursts);
    // While others remain, the next one bursts after the short pause, without waiting for the
    // board to rest.
    if (GetSpecialItem()) continue;
    // The cascade may earn more of them.
    while (m_StepType != StepType::Clear) co_await NextFrame();
  }
}

Routine MatchManager::ShowSkipButtonRoutine() {
  co_await Seconds(delayTimeShowSkipButton);
  boardPorts.view->ShowSkipButton([this] { OnSkipAction(); });
}

// Nothing is left out: the remaining show merely runs at three times the speed.
void MatchManager::OnSkipAction() { Time::scale = kSkipSpeed; }

void MatchManager::ResetTimeScale() { Time::scale = 1; }

void MatchManager::ContinueBonus(int continueType) { MissionManager::Instance->ContinueBonus(continueType); }

void MatchManager::Continue_BonusItem(int continueType, Action complete) {
  StartRoutine(Co_Continue_BonusItem(continueType, std::move(complete)));
}

Routine MatchManager::Co_Continue_BonusItem(int continueType, Action complete) {
  // Type 0 grants nothing, 1 a bomb, 2 and above a bomb and a rainbow. Each cell is chosen just
  // before use, so the second search, which accepts ordinary pieces only, passes over the new
  // bomb. The callback runs even when no cell was found.
  if (Board* cell = continueType > 0 ? GetNormalItemBoard() : nullptr) {
    co_await Co_CreateSpecailItem(cell, ItemType::Bomb, ColorType::Rnd);
  }
  if (Board* cell = continueType > 1 ? GetNormalItemBoard() : nullptr) {
    co_await Co_CreateSpecailItem(cell, ItemType::Rainbow, ColorType::None);
  }
  Run(complete);
}

Routine MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
  boardPorts.effects->ItemChangeEffect(board->GetBoardPos());
  co_await Seconds(kContinueSparkle);
  SoundManager::Instance->PlayEffect("tm");
  board->GenItem(type, color);
  // Makes MissionStep choose another round of Matching when it next runs.
  board->m_MatchingCheck = true;
}

}  // namespace velmorra
