/*
 * Feeds free-form shapes to the painter: indexed triangles, and bands built from one quad a
 * segment. Both pass their corners through InAtlas.
 */
#include "engine/draw/mesh.h"

namespace velmorra {
namespace {

MeshVertex InAtlas(MeshVertex vertex, const Picture& picture) {
  // Local v runs upwards but the atlas region starts at its top, so v is flipped: v 0 lands on
  // uv.max.y.
  vertex.uv = picture.uv.min + Vec2(vertex.uv.x, 1 - vertex.uv.y) * picture.uv.Size();
  return vertex;
}

}  // namespace

void Mesh::Describe(Fields& f) {
  Graphic::Describe(f);
  f("picture", picture);
}

void Mesh::Draw(Painter& painter) {
  const Picture& drawn = picture ? *picture : Picture::Blank();
  const auto corner = [&](size_t index) { return InAtlas(vertices.at(triangles[index]), drawn); };
  // One or two leftover indices are ignored; an index outside `vertices` throws from `at`.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    painter.Triangle(*drawn.texture, {corner(i), corner(i + 1), corner(i + 2)});
  }
}

void Line::Describe(Fields& f) {
  Graphic::Describe(f);
  f("picture", picture)("points", points)("width", width)("startColor", startColor)("endColor", endColor);
}

void Line::Draw(Painter& painter) {
  const Picture& drawn = picture ? *picture : Picture::Blank();
  // Wraps round when there are no points, but the loop below then never runs, nor with a single
  // point, which would divide by zero.
  const size_t last = points.size() - 1;
  // Neighbouring segments share the edge across their joint, so the band has no gaps.
  const auto edge = [&](size_t index, Vec2 uv) {
    // An inner point takes the direction from its neighbour before to its neighbour after; an end
    // point has only its own segment.
    const Vec2 along = Normalized(points[std::min(index + 1, last)] - points[index == 0 ? 0 : index - 1]);
    const Vec2 across = Vec2(-along.y, along.x) * width * (uv.y - 0.5f);
    const Color shade = Lerp(startColor, endColor, static_cast<float>(index) / static_cast<float>(last));
    return InAtlas({points[index] + across, uv, shade}, drawn);
  };
  for (size_t i = 1; i < points.size(); ++i) {
    painter.Quad(*drawn.texture,
                 {edge(i - 1, {0, 0}), edge(i, {1, 0}), edge(i, {1, 1}), edge(i - 1, {0, 1})});
  }
}

void Mask::Describe(Fields& f) {
  Widget::Describe(f);
  f("z", z)("reach", reach);
}

}  // namespace velmorra
