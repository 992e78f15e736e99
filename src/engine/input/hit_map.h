#pragma once

#include "engine/draw/placement.h"
#include "engine/input/pointer.h"

namespace velmorra {

/// The live colliders as they lie now, for asking about many points.
class HitMap {
 public:
  HitMap();
  /// The topmost one that is still live, or null.
  Collider* At(Vec2 screen) const;

 private:
  struct Area {
    Collider* collider;
    Affine toLocal;
    Rect local;
    Rect reach;
    SortKey key;
  };
  std::vector<Area> areas_;
};

}  // namespace velmorra
