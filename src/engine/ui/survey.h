#pragma once

#include <vector>

#include "engine/base/math.h"

// What a player finds on the screen, for tools and tests. The lists are in tree order.

namespace velmorra {

class Button;
class Label;

struct ReachableButton {
  Button* button = nullptr;
  /// A screen point at which a press lands on it.
  Vec2 point{0};
};

/// The buttons, toggles and inputs that a click would run now.
std::vector<ReachableButton> ReachableButtons();

/// The labels with a text that are shown, not faded out, and at least partly inside the screen and their
/// clips. Whether something is drawn over them is not asked.
std::vector<Label*> LabelsOnScreen();

}  // namespace velmorra
