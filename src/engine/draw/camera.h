#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Shows the world round its object's position. What a camera that is not live looks at is neither drawn nor
/// pressed.
class Camera : public Component {
 public:
  void Describe(Fields& f) override { f("halfHeight", halfHeight)("main", main); }

  /// The camera that draws an object: that of the nearest `Canvas` above it, else the main one.
  static Camera* Of(const Node& node);
  static Camera* Main() { return main_; }

  Affine WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec3 world) const { return WorldToScreenMatrix()(Vec2(world)); }
  /// The point has z 0.
  Vec3 ScreenToWorld(Vec2 screen) const { return {WorldToScreenMatrix().Inverse()(screen), 0}; }
  /// The point of this camera's world that is seen where `other` shows `world`; z is 0.
  Vec3 From(const Camera& other, Vec3 world) const { return ScreenToWorld(other.WorldToScreen(world)); }

  /// World units from the middle of the screen to its top.
  float halfHeight = 1;
  /// Draws whatever is under no canvas.
  bool main = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static inline Camera*& main_ = PerScene<Camera*>();
};

/// Has everything below its object drawn by one camera, by default the one on the same object.
class Canvas final : public Component {
 public:
  void Describe(Fields& f) override;

  Camera* camera = nullptr;
  /// Scales the object so that one local unit is one UI unit.
  bool uiUnits = true;

 private:
  void OnCreate() override;
};

/// Sets the screen's size in UI units, and the colour behind everything, for the scene it is in.
class Screen : public Component {
 public:
  void Describe(Fields& f) override;

  static inline Color& background = PerScene(kBlack);
};

}  // namespace velmorra
