#include "specials/specials_fixture.h"

namespace velmorra {
namespace {

using MixedPlayTest = SpecialsTest;

// Whole stages, with their continues, bonus time and restarts.
TEST_F(MixedPlayTest, MeetsNoFault) {
  for (const uint64_t seed : Seeds(6)) PlayAtRandom(seed, 200);
}

}  // namespace
}  // namespace velmorra
