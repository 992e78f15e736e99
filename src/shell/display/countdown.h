#pragma once

#include "engine/ui/label.h"

namespace velmorra {

/// Puts a remaining time on a copy of "UI/Parts/Countdown", which hides while there is none.
inline void ShowCountdown(Node& countdown, std::string_view text) {
  countdown.Child("Time").Require<Label>().SetText(text);
  countdown.SetActive(!text.empty());
}

}  // namespace velmorra
