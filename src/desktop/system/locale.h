#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace velmorra {

DateTime SystemLocalNow();
int SystemUtcOffsetSeconds();
/// The player's language as the environment names it, such as "de" or "zh_TW"; "en" when it names none.
std::string SystemLanguage();
/// The three-letter country of the player's locale; empty when it names none.
std::string SystemCountry();

}  // namespace velmorra
