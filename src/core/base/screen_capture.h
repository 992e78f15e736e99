#pragma once

#include "engine/draw/picture.h"
#include "engine/scene/component.h"

namespace velmorra {

/// Takes pictures of the screen, for developers.
class ScreenCapture final : public Component {
 public:
  /// Fills `captureTexture` when the frame ends.
  Routine screenCapture();
  /// The same, and writes it as a PNG.
  Routine screenCapture2();
  /// A file in `saveDir` of the player's folder, named for the time. Creates the folder.
  std::string getCaptureName() const;

  Texture captureTexture;
  std::string saveDir = "ScreenShot";
};

}  // namespace velmorra
