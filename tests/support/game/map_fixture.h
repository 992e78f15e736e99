#pragma once

#include "support/game/game_fixture.h"

namespace velmorra {

/// The whole game for a player who is past the first start and the garden's tutorial.
class MapTest : public GameTest {
 protected:
  static constexpr int kStartingGold = 1000;

  /// Boots to the world map with that many stages cleared, a star each, and two of every booster.
  void StartOnMap(int cleared, const std::function<void()>& seedMore = {});
  /// Quits, and boots to the map again with the videos loaded.
  void Reopen();
  /// Lets the video that is about to start run to its end, and its reward arrive.
  void WatchVideo();
  std::vector<int> Boosters();
};

}  // namespace velmorra
