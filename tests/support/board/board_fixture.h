#pragma once

#include "board/goals/mission_manager.h"
#include "board/turn/match_manager.h"
#include "support/board/drawn_stage.h"
#include "support/board/fake_board_ports.h"
#include "support/engine_fixture.h"

namespace velmorra {

class FakeServices;

/// The board on the real core and services, with fakes above it.
///
///     Play("r r g / b g r");
///     Swap({2, 1}, {2, 0});
///     Settle();
///     EXPECT_EQ(Drawing(), ". . . / b g g");
///
/// To play with the real special pieces, set the three members at the end in a derived constructor.
class BoardTest : public EngineTest {
 protected:
  /// The scene goes first, since it talks to `above` as it ends.
  ~BoardTest() override { engine.reset(); }

  /// A new game on the same store, loaded up to the map. The first `Start` does this by itself.
  void Launch(uint64_t seed = 1);

  /// Starts a stage and closes its goal popup, without running a frame of play. With the number of one of
  /// the game's stages it counts as that one.
  void Start(Stage stage, int number = MatchManager::kLooseStage);
  /// Starts a drawing and settles. `adjust` may change the stage first. Unless the drawing reaches the last
  /// row, a spare move of purple and orange pieces in the bottom right corner keeps the board from shuffling.
  void Play(std::string_view drawing, const std::function<void(Stage&)>& adjust = {});
  /// Runs until the player has the turn or the stage has ended, and fails the test for any fault.
  void Settle();
  bool HasEnded() const;

  // None of these settles.
  void Swap(Point from, Point to);
  void TapCell(Point cell) { Tap(Cell(cell).node()); }
  /// A burst as a hammer asks for it.
  void Hit(Point cell) { Cell(cell).Brust(false, 0, true, false); }

  /// Uses a move that touches nothing of the drawing, and settles.
  void SpendMove();

  static MatchManager& match() { return *MatchManager::Instance; }
  static MissionManager& goals() { return *MissionManager::Instance; }
  static Board& Cell(Point cell) { return *match().GetBoard(cell.x, cell.y); }
  /// The cells of the last `Play`, as they stand now.
  std::string Drawing() const { return DrawBoard(drawn_size_); }
  std::vector<std::string> TakeCalls() { return std::exchange(above.calls, {}); }

  FakeBoardPorts above;
  FakeServices* services = nullptr;

  /// A template that joins the scene. While there is none, `PlainSpecial` plays the special pieces.
  std::string specialsBranch;
  std::function<void(ComponentRegistry&)> registerSpecials;
  /// Runs when the scene stands, after the ports were connected to `above`.
  std::function<void(Node& root)> connectSpecials;

 private:
  void WriteScene();
  void Connect(Node& root);
  void LaySpareMove();

  Point drawn_size_;
};

}  // namespace velmorra
