#pragma once

#include "playtest/driver.h"

namespace velmorra::playtest {

/// How the bot's play of a stage went.
struct Play {
  bool won = false;
  int movesUsed = 0;
  int score = 0;
  /// The score before the moves that were left became bonus pieces.
  int scoreBeforeBonus = 0;
  /// 0 for a loss.
  int stars = 0;
  /// The longest cascade, as the achievements count it.
  int bestCombo = 0;
  /// The tutorial pages that it followed.
  int pages = 0;
};

/// Plays the stage on screen with the pointer, following its tutorial, until it is cleared or failed. Throws
/// `Failure` for a board that does not settle, is unsound at rest or does not take a move.
Play PlayStage(Driver& driver);

/// Plays only as far as the stage's tutorial leads. `onPage` runs before each page is followed.
void FollowTutorial(Driver& driver, const std::function<void()>& onPage);

}  // namespace velmorra::playtest
