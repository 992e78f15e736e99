#pragma once

#include "playtest/bot/forecast.h"

namespace velmorra::playtest {

/// The move that looks best for the goals; nothing when the board offers none.
std::optional<Move> ChooseMove(const Sketch& now);

}  // namespace velmorra::playtest
