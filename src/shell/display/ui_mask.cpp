/*
 * Turns a size and a depth into matching shapes on whichever of mesh, mask and collider the object
 * has. Build rewrites them from the fields and can be repeated.
 */
#include "shell/display/ui_mask.h"

#include "engine/draw/mesh.h"
#include "engine/input/pointer.h"

namespace velmorra {

Mesh* UIMask::ThisMeshFilter() const { return node().Get<Mesh>(); }

Collider* UIMask::ThisBoxCollider() const { return node().Get<Collider>(); }

void UIMask::Build() {
  if (Mesh* mesh = ThisMeshFilter()) FillMesh(*mesh);
  if (auto* mask = node().Get<Mask>()) {
    mask->size = size;
    mask->pivot = Vec2(0);
    mask->z = -depth;
  }
  BuildCollider();
}

Mesh& UIMask::FillMesh(Mesh& mesh) const {
  mesh.vertices.clear();
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    mesh.vertices.push_back({uv * size, uv, kWhite});
  }
  // Corners 0 to 3 are lower left, lower right, upper left and upper right; both triangles share
  // the diagonal from 0 to 3.
  mesh.triangles = {0, 3, 1, 2, 3, 0};
  return mesh;
}

void UIMask::BuildCollider() {
  Collider* box = ThisBoxCollider();
  if (!box && createBoxCollider) box = &node().Add<Collider>();
  if (!box) return;
  // An existing collider is switched off, not removed, when createBoxCollider is false.
  box->SetEnabled(createBoxCollider);
  box->size = size;
  box->centre = size / 2.f;
  box->z = -depth;
}

void UIMask::ReshapeBounds(Vec3 dMin, Vec3 dMax) {
  // With a width of 100, dMin.x 10 and dMax.x 30, the width becomes 120 and the origin moves by
  // 10, so the right edge moves by 30.
  size += Vec2(dMax - dMin);
  node().SetPosition(node().ToWorld({dMin.x, dMin.y, 0}));
  Build();
}

}  // namespace velmorra
