/*
 * Starts stages, works the board through the player's own input, and waits until the game is ready
 * for more. The StartStage forms each enter a stage in their own way and then share
 * CloseGoalPopup, which presses Play and lets the board settle. CellPoint turns a cell into the
 * screen point that taps and swipes need. These calls run frames, so what was read from the screen
 * before one may no longer hold after it.
 */
#include "playtest/stage_play.h"

#include <fmt/core.h>

#include "board/board_faults.h"
#include "board/goals/mission_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/game_manager.h"
#include "desktop/stand_ins/stand_ins.h"
#include "editor/cells/eboard.h"
#include "editor/editor_manager.h"
#include "engine/draw/placement.h"
#include "engine/input/input.h"
#include "playtest/screen.h"

namespace velmorra::playtest {
namespace {

/// In game time.
constexpr double kPatienceSeconds = 120;
/// Longer than any popup takes to open or close.
constexpr double kStillSeconds = 0.6;

GameManager& LoadedGame() {
  if (!GameManager::Instance || !GameManager::Instance->IsLoaded()) throw Failure("`boot` has to come first");
  return *GameManager::Instance;
}

bool IsBoardQuiet() {
  // The map holds the input lock while it reveals a result or counts gold.
  if (!IsInStage()) return !GameManager::Instance || GameManager::Instance->m_isTouch;
  const MatchManager& match = *MatchManager::Instance;
  switch (match.m_MatchState) {
    case MatchState::PrepareGame:
    case MatchState::GameClear:
    case MatchState::GameFail:
      // In these states the player has to answer a popup, so the board is quiet only once one is
      // open.
      return !Popups().empty();
    default:
      // Even a board that waits for the player is not quiet while the two mission lists differ.
      return match.IsWaitingForPlayer() &&
             MissionManager::Instance->List_MsInfo_UI == MissionManager::Instance->List_MsInfo_PC;
  }
}

/// What the player has to choose from.
std::vector<std::string> Choices() {
  std::vector<std::string> names = Popups();
  for (const NamedButton& button : Buttons()) names.push_back(button.name);
  return names;
}

Vec2 EditorCellPoint(Point cell) {
  for (const EBoard* board : EditorManager::Instance->m_ListEBoard) {
    if (Point{board->X, board->Y} == cell) return board->node().Require<Collider>().ScreenBounds().Centre();
  }
  throw Failure(fmt::format("there is no cell ({}, {})", cell.x, cell.y));
}

}  // namespace

void CloseGoalPopup(Driver& driver) {
  // The stage begins a frame after it is entered, and its popup takes a moment to come to rest.
  driver.Wait(kStillSeconds);
  const std::vector<NamedButton> buttons = Buttons();
  const auto play = std::ranges::find(buttons, "MissionPopup/Play", &NamedButton::name);
  if (play == buttons.end()) throw Failure("the goal popup cannot be closed");
  driver.Tap(play->point);
  // The state has to move on before Settle is called, because Settle could take the goal popup,
  // while still open, for a game at rest.
  driver.RunUntil([] { return MatchManager::Instance->m_MatchState != MatchState::PrepareGame; },
                  kPatienceSeconds);
  Settle(driver);
}

bool IsInStage() {
  // The state is asked first, so MatchManager is not touched outside a stage. A hidden field does
  // not count as being in one.
  return GameManager::Instance && GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch &&
         MatchManager::Instance->GameField->IsShown();
}

void StartStage(Driver& driver, int number) {
  // A game that is away gets no frames, and the waits that follow would move nothing but the
  // clock.
  driver.Resume();
  if (!LoadedGame().EnterStage(number)) throw Failure(fmt::format("stage {} cannot be played", number));
  CloseGoalPopup(driver);
}

void StartStage(Driver& driver, Stage stage) {
  driver.Resume();
  LoadedGame().SetGameState(GAMESTATE::ThreeMatch);
  MatchManager::Instance->StartLooseStage(std::move(stage));
  CloseGoalPopup(driver);
}

void StartStage(Driver& driver, int number, Stage stage) {
  driver.Resume();
  LoadedGame().SetGameState(GAMESTATE::ThreeMatch);
  boardPorts.popups->CloseAll();
  MatchManager::Instance->m_StageIndex = number;
  MatchManager::Instance->StartGame(std::move(stage));
  CloseGoalPopup(driver);
}

void RequireSoundBoard(Driver& driver) {
  // A piece that has just been made may still be growing.
  if (driver.RunUntil([] { return FindBoardFaults().empty(); }, kStillSeconds)) return;
  // RunUntil gives up straight after a failed look, with no frame in between, so there is still a
  // first fault to name.
  throw Failure("at rest, " + FindBoardFaults().front());
}

void Settle(Driver& driver) {
  driver.Resume();
  const double deadline = Time::Now() + kPatienceSeconds;
  // Under a service's screen game time stands still.
  const double realDeadline = Time::Real() + 2 * kPatienceSeconds;
  // A game that quits on the way ends the wait without a failure.
  while (driver.IsRunning()) {
    if (Time::Now() > deadline || Time::Real() > realDeadline) throw Failure("the game did not settle");
    driver.Step();
    if (IsFullScreenAdUp() || !IsBoardQuiet()) continue;
    // An open board with no popup needs no second look, unlike the screens below.
    if (IsInStage() && Popups().empty()) return;

    const std::vector<std::string> before = Choices();
    driver.Wait(kStillSeconds);
    // The choices have to be the same after 0.6 seconds, so a popup that opens or closes meanwhile
    // sends the loop round again. A popup with no button to reach is not at rest either, but a
    // screen without popups may have none.
    if (IsBoardQuiet() && Choices() == before && (Popups().empty() || !Buttons().empty())) return;
  }
}

Vec2 CellPoint(Point cell) {
  // When there is an editor its cells are used, even if no stage is on screen.
  if (EditorManager::Instance) return EditorCellPoint(cell);
  if (!IsInStage()) throw Failure("no stage is on screen");
  const Board* board = MatchManager::Instance->GetBoard(cell.x, cell.y);
  if (!board) throw Failure(fmt::format("there is no cell ({}, {})", cell.x, cell.y));
  return LocalToScreen(board->node()).origin;
}

// Both points are worked out before the pointer goes down, so a missing cell throws without
// leaving a press behind.
void SwapCells(Driver& driver, Point from, Point to) { Swipe(driver, CellPoint(from), CellPoint(to)); }

void Swipe(Driver& driver, Vec2 start, Vec2 end) {
  Input& pointer = driver.input();
  // The press gets a frame of its own, and the release at the other end carries the whole
  // movement, with no moves in between.
  pointer.PointerDown(start);
  driver.Step();
  pointer.PointerUp(end);
  driver.Step();
}

}  // namespace velmorra::playtest
