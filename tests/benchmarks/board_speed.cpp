// How many game seconds of an ordinary stage run in one second, without drawing and with nothing above the
// board. The player takes every hint at once.

#include <ctime>

#include "support/board/board_fixture.h"

namespace velmorra {
namespace {

using BoardSpeed = BoardTest;

TEST_F(BoardSpeed, OrdinaryStage) {
  constexpr int kPlays = 200;

  std::string rows;
  for (int y = 0; y < MatchDefine::MaxY; ++y) rows += "? ? ? ? ? ? ? ? ? /";
  Stage stage = DrawStage(rows);
  stage.defaultSpawnLine.fill(true);
  stage.appearColor.back() = false;
  SetGoals(stage, {{MissionType::OrderN, MissionKind::Red, 30}});
  Launch();

  const std::clock_t started = std::clock();
  const double gameStart = Time::Now();
  for (int play = 0; play < kPlays; ++play) {
    for (Start(stage);
         RunUntil([this] { return match().IsPlayersTurn() || HasEnded(); }, 120) && !HasEnded();) {
      const Board* from = match().GetHintBoard().back();
      const Board* to = match().GetCanSwitching(from).front();
      Swap({from->X, from->Y}, {to->X, to->Y});
    }
  }
  const double seconds = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
  fmt::print("{:.0f} game seconds a second\n", (Time::Now() - gameStart) / seconds);
}

}  // namespace
}  // namespace velmorra
