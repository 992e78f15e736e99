/*
 * Maps the world to the screen through the camera of an object's canvas or, under no canvas, the
 * last to register as main.
 */
#include "engine/draw/camera.h"

#include "engine/engine.h"

namespace velmorra {

void Camera::OnCreate() {
  if (main) main_ = this;
}

void Camera::OnDestroy() {
  // Another main camera may have registered since; that one must stay.
  if (main_ == this) main_ = nullptr;
}

Camera* Camera::Of(const Node& node) {
  const auto* canvas = node.GetInParents<Canvas>();
  return canvas ? canvas->camera : main_;
}

Affine Camera::WorldToScreenMatrix() const {
  const Vec2 middle = Engine::Get().screenSize / 2.f;
  // With halfHeight 5 on a screen 1000 high, one world unit spans 100 points; y is negated because
  // screen y runs downwards.
  const float scale = middle.y / halfHeight;
  Affine matrix{{scale, 0}, {0, -scale}};
  matrix.origin = middle - matrix.Direction(Vec2(node().Position()));
  return matrix;
}

void Canvas::Describe(Fields& f) { f("camera", camera)("uiUnits", uiUnits); }

void Canvas::OnCreate() {
  if (!camera) camera = &node().Require<Camera>();
  if (!uiUnits) return;
  const float unit = 2 * camera->halfHeight / Engine::Get().screenSize.y;
  node().localScale = {unit, unit, 1};
}

// At once and not at creation, when every canvas already needs the size.
void Screen::Describe(Fields& f) { f("size", Engine::Get().screenSize)("background", background); }

}  // namespace velmorra
