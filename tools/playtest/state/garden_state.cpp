#include <nlohmann/json.hpp>

#include "garden/screen/garden_pop.h"
#include "playtest/state.h"

namespace velmorra::playtest {
namespace {

// A text, since a JSON number would lose digits.
const StatePart kGarden([](Driver& /*driver*/, Json& state) {
  state["air"] = (GardenPop::instance ? GardenPop::instance->MyAir() : Decimal()).ToString();
});

}  // namespace
}  // namespace velmorra::playtest
