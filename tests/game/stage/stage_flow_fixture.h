#pragma once

#include "core/data/stage.h"
#include "core/save/game_data.h"
#include "support/game/game_fixture.h"

namespace velmorra {

/// The whole game, on stages and tutorials that the test brings along.
class StageFlowTest : public GameTest {
 protected:
  /// Swaps three red pieces into a line on `SmallStage`.
  static constexpr std::string_view kMatchReds = "swap 3 4 3 3";

  struct Player {
    int cleared = 0;
    int gold = 0;
    /// Of each kind; they are all unlocked, unless this is below 0.
    int boosters = 0;
    bool adsRemoved = false;
  };

  StageFlowTest();

  /// A board of six by six that is the same at every start. One star, and no second.
  static Stage SmallStage(int moves, int reds);
  /// Ships a stage under that number, with these tutorial pages. Call it before `Boot`.
  void Ship(int number, const Stage& stage, std::string_view pages = "");
  void Boot(const Player& player);

  /// Makes some move, and settles.
  void Move();
  /// Moves until the stage ends in a popup.
  void PlayOut();
  /// Taps a button of the top popup, and settles.
  void Choose(std::string_view button);
  /// What an impatient player does while a popup closes. Settles.
  void TapTwiceAndGoBack(std::string_view button);
  std::string TopPopup();
  /// The pieces of that kind on the board.
  static int Count(ItemType type);
  static SSD Record(int stage);

 private:
  void Write(const std::string& path, std::string_view text);

  TemporaryFolder resources_;
};

}  // namespace velmorra
