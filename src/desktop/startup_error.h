#pragma once

#include <stdexcept>

namespace velmorra {

/// Why the game cannot run on this machine, in one line for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmorra
