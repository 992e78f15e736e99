#pragma once

#include <string_view>

namespace velmorra {

/// The map shows this many stages to a row.
constexpr int kStagesPerRow = 4;

/// The land that a stage lies in, as the art names it: its backdrop is "backdrops/<land>". A land has about
/// 30 stages and begins with a row of the map; a number off the map counts as the nearest stage.
std::string_view LandOfStage(int stage);

}  // namespace velmorra
