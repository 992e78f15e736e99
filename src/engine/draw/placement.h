#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace velmorra {

/// Where an object that is on show lands on the screen.
struct Placement {
  Affine toScreen;
  /// In screen points.
  Rect clip;
  float z = 0;
  float alpha = 1;
  int layerDepth = 0;
  /// `toScreen` with the objects' `drawScale`.
  Affine toDrawn = toScreen;
  /// The nearest layer on or above the object that waits for its pictures, and the one that lies above that,
  /// by their objects' addresses; 0 for none.
  uint64_t reveal = 0;
  uint64_t revealWithin = 0;
};

/// Back to front. Ties go by tree order.
struct SortKey {
  int layerDepth = 0;
  float z = 0;
  int depth = 0;

  bool operator<(const SortKey& other) const {
    if (layerDepth != other.layerDepth) return layerDepth < other.layerDepth;
    return z != other.z ? z > other.z : depth < other.depth;
  }
};

/// Visits, in tree order, every object that is shown through a live camera.
void VisitPlaced(const std::function<void(Node&, const Placement&)>& visit);

/// Local space to screen points. With no camera at all, a world unit is a UI unit from the screen's middle.
Affine LocalToScreen(const Node& node);

}  // namespace velmorra
