#pragma once

#include "core/save/game_data.h"

namespace velmorra {

/// The progress that a saved game's text holds, with a new record's values for the members it lacks. A text
/// that the game could not play on yields nothing, and a warning says why.
std::optional<GameData> ReadCloudCopy(std::string_view text);

}  // namespace velmorra
