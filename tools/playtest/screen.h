#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

// What is on the screen, under the names that scripts use.

namespace velmorra::playtest {

struct NamedButton {
  /// "<popup or screen>/<object>"; outside both, the scene's name stands first. The second button of a name
  /// ends in "~2", and so on.
  std::string name;
  Vec2 point{0};
};

/// The buttons that a press would reach now.
std::vector<NamedButton> Buttons();
std::vector<std::string> Labels();
/// From bottom to top.
std::vector<std::string> Popups();

}  // namespace velmorra::playtest
