#pragma once

#include "engine/base/random.h"
#include "support/board/board_fixture.h"

namespace velmorra {

/// A stage that mixes every kind of piece, blocker, gravity and goal.
Stage RandomStage(Random& random);

/// Plays random stages with swaps, hits, continues and restarts at random moments, and looks for faults.
class RandomPlayTest : public BoardTest {
 protected:
  /// Returns an account of how each turn ended, which is the same for the same seed.
  std::string PlayAtRandom(uint64_t seed, int actions);
  /// 1 to `count`; or, for a long hunt, the range FROM-TO in the variable VELMORRA_SEEDS.
  static std::vector<uint64_t> Seeds(uint64_t count);

 private:
  void Act(Random& random);
  void SwapAtRandom(Random& random);
  void GoOnAfterTheEnd(Random& random);
};

}  // namespace velmorra
