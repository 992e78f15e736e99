/*
 * Finds the collider under a screen point. The constructor records each enabled collider once,
 * with its clipped screen box and its inverse transform, so At can test many points without
 * walking the trees again. The map keeps bare pointers and does not follow later moves.
 */
#include "engine/input/hit_map.h"

#include "engine/draw/graphic.h"

namespace velmorra {

Rect Collider::Bounds() const {
  const Widget* widget = size == Vec2(0) ? node().Get<Widget>() : nullptr;
  return widget ? widget->Bounds() : Rect::Around(centre, size);
}

Rect Collider::ScreenBounds() const { return LocalToScreen(node()).Bounds(Bounds()); }

Collider* Collider::At(Vec2 screen) { return HitMap().At(screen); }

HitMap::HitMap() {
  VisitPlaced([this](Node& node, const Placement& placement) {
    auto* collider = node.GetExactly<Collider>();
    if (!collider || !collider->IsEnabled()) return;
    const Rect local = collider->Bounds();
    const Rect reach = placement.toScreen.Bounds(local).Intersection(placement.clip);
    if (reach.Empty()) return;
    const Graphic* graphic = node.Get<Graphic>();
    const SortKey key{placement.layerDepth, placement.z + collider->z,
                      collider->depth + (graphic ? graphic->depth : 0)};
    areas_.push_back({collider, placement.toScreen.Inverse(), local, reach, key});
  });
}

Collider* HitMap::At(Vec2 screen) const {
  const Area* top = nullptr;
  for (const Area& area : areas_) {
    // `reach` is an upright box that carries the clip; the local test then settles turned
    // colliders exactly.
    if (!area.reach.Contains(screen) || !area.local.Contains(area.toLocal(screen))) continue;
    // On equal keys the later one wins, as it is drawn on top.
    if (area.collider->IsLive() && (!top || !(area.key < top->key))) top = &area;
  }
  return top ? top->collider : nullptr;
}

}  // namespace velmorra
