#pragma once

#include "engine/draw/graphic.h"
#include "engine/draw/painter.h"

namespace velmorra {

/// Triangles made by code. Texture coordinates run from (0, 0), the picture's bottom left, to (1, 1).
class Mesh : public Graphic {
 public:
  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;

  /// Null draws flat colours.
  const Picture* picture = nullptr;
  std::vector<MeshVertex> vertices;
  /// Three indices a triangle.
  std::vector<int> triangles;
};

/// A band through local points, shading from one colour to another.
class Line : public Graphic {
 public:
  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;

  /// Stretched along each segment; null draws flat colours.
  const Picture* picture = nullptr;
  std::vector<Vec2> points;
  float width = 1;
  Color startColor;
  Color endColor;
};

/// An unseen upright rectangle that cuts a hole in the `masked` graphics behind it on the same layer depth.
class Mask : public Widget {
 public:
  void Describe(Fields& f) override;
  void Draw(Painter& /*painter*/) override {}

  /// Added to the object's z when the mask is sorted.
  float z = 0;
  /// How far behind itself it cuts.
  float reach = 1000;
};

}  // namespace velmorra
