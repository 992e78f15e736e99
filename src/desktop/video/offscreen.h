#pragma once

#include "desktop/video/renderer.h"

namespace velmorra {

/// The game's renderer without a display.
class Offscreen {
 public:
  /// Throws `StartupError`.
  Offscreen();

  Renderer& renderer() { return renderer_; }

 private:
  SdlSubsystem video_;
  SdlWindow window_;
  Renderer renderer_;
};

}  // namespace velmorra
