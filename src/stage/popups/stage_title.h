#pragma once

#include <string>

namespace velmorra {

/// The number of the stage in play, as a title shows it.
int ShownStageNumber();
/// "Level 12" in the player's language.
std::string StageTitle();

}  // namespace velmorra
