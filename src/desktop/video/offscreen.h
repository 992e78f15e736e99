#pragma once

#include "desktop/video/renderer.h"

namespace velmorra {

/// The game's renderer without a display.
class Offscreen {
 public:
  /// The size matters only to `Present`. Throws `StartupError`.
  explicit Offscreen(glm::ivec2 pixels = {16, 16});

  Renderer& renderer() { return renderer_; }

 private:
  SdlSubsystem video_;
  SdlWindow window_;
  Renderer renderer_;
};

}  // namespace velmorra
