#pragma once

#include <map>

#include "specials/abilities/ability_manager.h"
#include "specials/ports.h"
#include "support/board/random_play.h"

namespace velmorra {

/// The board with the real special pieces and effects.
class SpecialsTest : public RandomPlayTest, private JellyMonPrompt {
 protected:
  struct Placed {
    Point cell;
    std::string word;
  };

  SpecialsTest();

  /// A whole board of red, yellow, green and blue without a line, but for the cells given.
  void PlayWhole(const std::vector<Placed>& placed, const std::function<void(Stage&)>& adjust = {});
  /// The same with pieces that neither fall nor match, so that whatever bursts was hit by an ability.
  void PlayStill(const std::vector<Placed>& placed, const std::function<void(Stage&)>& adjust = {});

  /// Runs from the first frame in which a cell bursts, which is frame 0, until the board is at rest. Gives
  /// the frame in which each cell's piece vanished, by the cell's index.
  std::map<int, int> WatchBursts();
  void WaitForBurst();

  static AbilityManager& abilities() { return *AbilityManager::Instance; }
  static int Count(ItemType type);

  /// The screen asks for the jelly monster's target.
  bool prompting = false;

 private:
  void JellyMon_Select(bool selected) override { prompting = selected; }
};

constexpr int IndexOf(Point cell) { return cell.x + MatchDefine::MaxX * cell.y; }

}  // namespace velmorra
