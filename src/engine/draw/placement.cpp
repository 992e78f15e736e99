/*
 * Walks the scene's tree and then the lasting one, parents first, and gives each visited node the
 * transform, clip, depth and alpha gathered from its ancestors. The Placement goes down by value,
 * so what a node changes reaches its descendants but not its siblings.
 */
#include "engine/draw/placement.h"

#include "engine/draw/camera.h"
#include "engine/draw/layer.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

Affine ViewOf(const Camera* camera) {
  // Turns y downwards from the middle: on a 640 by 1136 screen, (0, 10) lands at (320, 558).
  return camera ? camera->WorldToScreenMatrix() : Affine{{1, 0}, {0, -1}, Engine::Get().screenSize / 2.f};
}

struct Walk {
  const std::function<void(Node&, const Placement&)>& visit;

  void Enter(Node& node, Placement placement, bool seen) const {
    if (!node.IsShown()) return;
    const Affine local = node.LocalMatrix();
    placement.toScreen = placement.toScreen * local;
    placement.toDrawn = placement.toDrawn * local * Affine{{node.drawScale, 0}, {0, node.drawScale}};
    placement.z += node.localPosition.z;
    placement.alpha *= node.alpha;
    if (const auto* canvas = node.GetExactly<Canvas>()) {
      // A canvas starts afresh from its own camera, which drops any inherited `drawScale`; clip, z
      // and alpha carry on.
      placement.toDrawn = placement.toScreen = ViewOf(canvas->camera) * node.WorldMatrix();
      seen = !canvas->camera || canvas->camera->IsLive();
    }
    if (const auto* layer = node.GetExactly<Layer>()) {
      placement.layerDepth = layer->depth;
      if (layer->clipSize != Vec2(0)) {
        const Rect window = placement.toScreen.Bounds(Rect::Around(layer->clipCentre, layer->clipSize));
        placement.clip = placement.clip.Intersection(window);
      }
      if (layer->waitsForPictures) {
        // Must come before `reveal` is overwritten.
        placement.revealWithin = placement.reveal;
        placement.reveal = reinterpret_cast<uintptr_t>(&node);
      }
    }
    if (seen) visit(node, placement);
    // Children of an unseen node are still walked, as a canvas below may be seen.
    for (const auto& child : node.Children()) Enter(*child, placement, seen);
  }
};

}  // namespace

void VisitPlaced(const std::function<void(Node&, const Placement&)>& visit) {
  const Engine& engine = Engine::Get();
  const Camera* camera = Camera::Main();
  const Placement top{ViewOf(camera), {Vec2(0), engine.screenSize}};
  for (Node* root : {&engine.root(), &engine.lastingRoot()})
    Walk{visit}.Enter(*root, top, !camera || camera->IsLive());
}

Affine LocalToScreen(const Node& node) { return ViewOf(Camera::Of(node)) * node.WorldMatrix(); }

}  // namespace velmorra
