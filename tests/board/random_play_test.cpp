/*
 * Plays the board from seeds; seed 7 is repeated after seed 8, so state left by a game would show.
 */
#include "support/board/random_play.h"

namespace velmorra {
namespace {

TEST_F(RandomPlayTest, MeetsNoFault) {
  for (uint64_t seed : Seeds(8)) PlayAtRandom(seed, 250);
}

TEST_F(RandomPlayTest, TheSameSeedAndInputGiveTheSameGame) {
  const std::string first = PlayAtRandom(7, 60);
  EXPECT_NE(PlayAtRandom(8, 60), first);
  EXPECT_EQ(PlayAtRandom(7, 60), first);
}

}  // namespace
}  // namespace velmorra
