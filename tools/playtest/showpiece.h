#pragma once

#include "core/data/stage.h"

namespace velmorra::playtest {

/// As busy as the game gets: a full board of wafers with two rainbows side by side. Swapping them clears the
/// stage, and all the other moves are left for bonus time.
Stage ShowpieceStage();

}  // namespace velmorra::playtest
