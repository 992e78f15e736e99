#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"

namespace velmorra {

/// While it is on show, has the atlas pages of some pictures read ahead, so the next screen need not wait.
class Preload final : public Graphic {
 public:
  void Describe(Fields& f) override { f("pictures", pictures)("soon", soon); }

  void Draw(Painter& painter) override {
    for (const Picture* picture : pictures) {
      if (picture) painter.Expect(*picture, soon);
    }
  }

  std::vector<const Picture*> pictures;
  /// For what the next few frames draw: read at once, whatever room the host keeps for pages read ahead.
  bool soon = false;
};

}  // namespace velmorra
