#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Collider;
class Mesh;

/// A rectangle that runs right and up from its object's origin. It shapes the `Mask` (a hole in the dim
/// layer) or the `Mesh` (a visible quad) that its template puts beside it, and may take presses.
class UIMask final : public Component {
 public:
  void Describe(Fields& f) override {
    f("size", size)("depth", depth)("createBoxCollider", createBoxCollider);
  }

  Vec2 size{1};
  /// How far in front of its object the rectangle lies.
  float depth = 1;
  bool createBoxCollider = true;

  /// Null when the object has none.
  Mesh* ThisMeshFilter() const;
  Collider* ThisBoxCollider() const;

  /// Runs at creation; run it again after changing a field.
  void Build();
  Mesh& FillMesh(Mesh& mesh) const;
  /// Moves the lower corner by `dMin` and the upper one by `dMax`.
  void ReshapeBounds(Vec3 dMin, Vec3 dMax);

 private:
  void OnCreate() override { Build(); }
  void BuildCollider();
};

}  // namespace velmorra
