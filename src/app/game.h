#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace velmorra {

/// The whole game on a host, wired up and about to load its first scene. Its owner runs the frames.
class Game {
 public:
  /// Throws `StartupError` when the resources are missing and `ContentError` for bad settings.
  Game(Host& host, GameOptions options);

  Engine& engine() { return engine_; }

 private:
  GameOptions options_;
  Engine engine_;
};

}  // namespace velmorra
