/*
 * Turns the scene into one frame. A walk over the placed nodes gathers visible graphics, mask
 * holes and reveal panels; the graphics are then sorted back to front, all prepared, and drawn in
 * turn through one painter. The holes are complete before drawing starts, since a mask may come
 * later in the walk than what it cuts.
 */
#include "engine/draw/draw_list.h"

#include "engine/draw/camera.h"
#include "engine/draw/mesh.h"
#include "engine/draw/painter.h"
#include "engine/draw/placement.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

struct Placed {
  Graphic* graphic;
  Placement placement;
  SortKey key;
};

struct Hole {
  Rect rect;
  SortKey key;
  float reach;

  // A greater z is farther away: a mask at z 2 with reach 5 cuts what sorts behind it up to z 7.
  bool Cuts(const SortKey& other) const {
    return other.layerDepth == key.layerDepth && other < key && other.z - key.z <= reach;
  }
};

}  // namespace

DrawList DrawScene() {
  std::vector<Placed> graphics;
  std::vector<Hole> holes;
  std::vector<DrawList::Reveal> reveals;
  VisitPlaced([&](Node& node, const Placement& placement) {
    if (placement.reveal == reinterpret_cast<uintptr_t>(&node)) {
      reveals.push_back({placement.reveal, placement.revealWithin});
    }
    for (const auto& component : node.Components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || !graphic->IsEnabled()) continue;
      SortKey key{placement.layerDepth, placement.z, graphic->depth};
      // Masks count whatever their alpha or clip, as they cut without being seen.
      if (const auto* mask = dynamic_cast<const Mask*>(graphic)) {
        key.z += mask->z;
        holes.push_back({placement.toScreen.Bounds(mask->Bounds()), key, mask->reach});
      } else if (placement.alpha * graphic->color.a > 0 && !placement.clip.Empty()) {
        graphics.push_back({graphic, placement, key});
      }
    }
  });
  // Stable, so that equal keys keep the order of the walk.
  std::stable_sort(graphics.begin(), graphics.end(),
                   [](const Placed& a, const Placed& b) { return a.key < b.key; });

  for (const Placed& placed : graphics) placed.graphic->PrepareToDraw(placed.placement.toDrawn);
  DrawList list{Engine::Get().screenSize, Screen::background};
  list.reveals = std::move(reveals);
  Painter painter(list);
  for (const auto& [graphic, placement, key] : graphics) {
    const Color tint = graphic->color.WithAlpha(graphic->color.a * placement.alpha);
    // Replacing the whole setup also drops the holes gathered for the graphic before.
    painter.setup = {placement.toDrawn, tint, graphic->additive, placement.clip, {}, placement.reveal};
    for (const Hole& hole : holes) {
      if (graphic->masked && hole.Cuts(key)) painter.setup.holes.push_back(hole.rect);
    }
    graphic->Draw(painter);
  }
  return list;
}

}  // namespace velmorra
