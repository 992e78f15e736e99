#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A panel of the screen: what lies below its object sorts by this depth, up to the next layer, and may be
/// clipped. Whatever is under no layer has depth 0.
class Layer final : public Component {
 public:
  void Describe(Fields& f) override {
    f("depth", depth)("clipSize", clipSize)("clipCentre", clipCentre)("waitsForPictures", waitsForPictures);
  }

  /// Adds `change` to the depth of every layer on or below an object.
  static void ShiftDepths(Node& root, int change);

  int depth = 0;
  /// The local rectangle outside which nothing below is drawn or pressed; a size of 0 clips nothing.
  Vec2 clipSize{0};
  Vec2 clipCentre{0};
  /// When it comes on show, what lies below is drawn only once the pages of its pictures are in, for at most
  /// a fraction of a second: a panel that covers the screen then holds back no frame while they are read.
  bool waitsForPictures = false;
};

}  // namespace velmorra
