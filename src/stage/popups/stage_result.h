#pragma once

#include "core/save/game_data.h"

namespace velmorra {

/// What a cleared stage earned.
struct StageResult {
  int nowscore = 0;
  int starcnt = 1;
  /// The stage's record before this play.
  int bestscore = 0;
  int beforestarcnt = 0;
  /// The gold for each star; 0 for one that was earned before.
  std::array<int, GameData::kMaxStars> rewardstarlist{};
  /// The gold for this play's new stars.
  int totalrewardgold = 0;

  bool BestScorechk() const { return nowscore > bestscore; }
};

/// Books the stage that has just been cleared: its record, its gold and stars, the next stage and the reports
/// to the game service. All of it is saved together. A stage that is not on the map earns nothing.
StageResult BookClearedStage();

}  // namespace velmorra
