/*
 * Picks the land by the last stage of the row that a stage is in, so a row is never split between
 * two lands.
 */
#include "shell/map/lands.h"

#include <algorithm>
#include <array>

namespace velmorra {
namespace {

constexpr std::array<std::string_view, 10> kLands = {"meadow",   "orchard", "candy", "beach",  "desert",
                                                     "mushroom", "snow",    "cocoa", "clouds", "starry"};
constexpr int kStagesPerLand = 30;

}  // namespace

std::string_view LandOfStage(int stage) {
  const int index = std::clamp<int>(stage, 1, kLands.size() * kStagesPerLand) - 1;
  // Stage 29 has index 28, its row ends at index 31, and 31 / 30 is 1, "orchard".
  const int lastOfRow = index - index % kStagesPerRow + kStagesPerRow - 1;
  return kLands[lastOfRow / kStagesPerLand];
}

}  // namespace velmorra
