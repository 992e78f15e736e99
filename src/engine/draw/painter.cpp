/*
 * Turns shapes in local space into batched screen triangles. Each goes through Polygon, which
 * places and tints its corners, drops it if it misses the clip, and cuts away what lies outside
 * the clip or inside a hole. Emit splits the remaining convex pieces into triangles, and BatchFor
 * picks the batch they join. Tile tops persist from shape to shape, so shapes must arrive back to
 * front.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>

namespace velmorra {
namespace {

using Corners = std::vector<MeshVertex>;

// In screen points. Shapes that share a tile count as overlapping even if they don't touch.
constexpr float kTileSize = 12;

// Needs at least one corner.
Rect BoundsOf(std::span<const MeshVertex> corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const MeshVertex& corner : corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  return bounds;
}

/// The part of a convex polygon on one side of an upright or level line: above `limit` for a `side` of 1.
Corners Cut(const Corners& corners, int axis, float limit, float side) {
  Corners kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const MeshVertex& a = corners[i];
    const MeshVertex& b = corners[(i + 1) % corners.size()];
    const float depthA = (a.position[axis] - limit) * side;
    const float depthB = (b.position[axis] - limit) * side;
    // A corner exactly on the line is not kept here; if the edge leads inside, the crossing below
    // adds it with t 0.
    if (depthA > 0) kept.push_back(a);
    if ((depthA > 0) == (depthB > 0)) continue;
    // The signs differ here, so the divisor is never 0. Keeping what is above 3 on an edge from 2
    // to 6 gives -1 / (-1 - 3) = 0.25, which is position 3.
    const float t = depthA / (depthA - depthB);
    kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
  }
  return kept;
}

Corners Inside(Corners corners, const Rect& rect) {
  for (int axis : {0, 1}) corners = Cut(Cut(corners, axis, rect.min[axis], 1), axis, rect.max[axis], -1);
  return corners;
}

// Leaves up to four pieces of each polygon: left and right of the hole at full height, then below
// and above it within the hole's width. What remains in `rest` at the end lies in the hole and is
// dropped.
std::vector<Corners> Outside(const std::vector<Corners>& polygons, const Rect& hole) {
  std::vector<Corners> parts;
  for (Corners rest : polygons) {
    // An earlier cut may have left nothing, and BoundsOf reads the first corner.
    if (rest.empty()) continue;
    if (BoundsOf(rest).Intersection(hole).Empty()) {
      parts.push_back(std::move(rest));
      continue;
    }
    for (int axis : {0, 1}) {
      parts.push_back(Cut(rest, axis, hole.min[axis], -1));
      parts.push_back(Cut(rest, axis, hole.max[axis], 1));
      rest = Cut(Cut(rest, axis, hole.min[axis], 1), axis, hole.max[axis], -1);
    }
  }
  return parts;
}

std::array<uint8_t, 4> Premultiplied(Color color, bool additive) {
  const Vec4 c = glm::clamp(color.Channels(), 0.f, 1.f);
  // Adding 0.5 rounds to the nearest byte. Half-transparent white becomes 128 in all four
  // channels, or 128, 128, 128, 0 when additive.
  const auto byte = [](float channel) { return static_cast<uint8_t>(channel * 255 + 0.5f); };
  return {byte(c.r * c.a), byte(c.g * c.a), byte(c.b * c.a), byte(additive ? 0 : c.a)};
}

}  // namespace

void Painter::Draw(const Picture& picture, const Rect& rect, Color color) {
  Draw(*picture.texture, rect, picture.uv, color);
}

void Painter::Draw(const Texture& texture, const Rect& rect, const Rect& uv, Color color) {
  Quad(texture, {{{{rect.min.x, rect.max.y}, uv.min, color},
                  {rect.max, {uv.max.x, uv.min.y}, color},
                  {{rect.max.x, rect.min.y}, uv.max, color},
                  {rect.min, {uv.min.x, uv.max.y}, color}}});
}

void Painter::Quad(const Texture& texture, const std::array<MeshVertex, 4>& corners) {
  Polygon(texture, corners);
}

void Painter::Triangle(const Texture& texture, const std::array<MeshVertex, 3>& corners) {
  Polygon(texture, corners);
}

void Painter::Polygon(const Texture& texture, std::span<const MeshVertex> corners) {
  // Room for a quad, the largest shape passed in; more corners would run past the end.
  std::array<MeshVertex, 4> storage;
  const std::span<MeshVertex> placed(storage.data(), corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    placed[i] = {setup.toScreen(corners[i].position), corners[i].uv, corners[i].color * setup.tint};
  }
  const Rect bounds = BoundsOf(placed);
  // Bounds that are not finite must stop here, before BatchFor turns them into tile numbers.
  if (!std::isfinite(glm::length(bounds.Size())) || bounds.Intersection(setup.clip).Empty()) return;
  // The common case, which skips the allocations of cutting.
  if (setup.holes.empty() && setup.clip.Contains(bounds.min) && setup.clip.Contains(bounds.max)) {
    return Emit(texture, placed);
  }
  std::vector<Corners> parts{Inside({placed.begin(), placed.end()}, setup.clip)};
  for (const Rect& hole : setup.holes) parts = Outside(parts, hole);
  for (const Corners& part : parts) {
    // Cutting can leave empty pieces, which have no triangles and no bounds.
    if (part.size() >= 3) Emit(texture, part);
  }
}

void Painter::Emit(const Texture& texture, std::span<const MeshVertex> corners) {
  auto& vertices = list_.batches[BatchFor(texture, BoundsOf(corners))].vertices;
  // A fan round the first corner, which is right only for convex shapes: a quad gives 0, 1, 2 and
  // 0, 2, 3.
  for (size_t i = 2; i < corners.size(); ++i) {
    for (const MeshVertex* corner : {&corners[0], &corners[i - 1], &corners[i]}) {
      vertices.push_back({corner->position, Premultiplied(corner->color, setup.additive), corner->uv});
    }
  }
}

// A shape may join an earlier batch of its texture as long as nothing drawn later lies under it. That is what
// keeps a screen of alternating sprites and labels to a few draw calls.
size_t Painter::BatchFor(const Texture& texture, const Rect& bounds) {
  const glm::ivec2 tiles = glm::ivec2(list_.screenSize / kTileSize) + 1;
  tile_tops_.resize(static_cast<size_t>(tiles.x) * tiles.y);
  // Parts beyond the screen count towards the tiles at its edge.
  const glm::ivec2 first = glm::clamp(glm::ivec2(bounds.min / kTileSize), glm::ivec2(0), tiles - 1);
  const glm::ivec2 last = glm::clamp(glm::ivec2(bounds.max / kTileSize), glm::ivec2(0), tiles - 1);
  const auto row = [&](int y) {
    return std::span(tile_tops_).subspan(y * tiles.x + first.x, last.x - first.x + 1);
  };

  // The search starts at the highest batch under the shape, since joining a lower one would put it
  // beneath what it should cover. A sprite in batch 0 with a label over it in batch 1 lets a
  // second sprite elsewhere join batch 0, and its label batch 1. Untouched tiles hold 0, which
  // allows any batch.
  size_t batch = 0;
  for (int y = first.y; y <= last.y; ++y) batch = std::max(batch, std::ranges::max(row(y)));
  const auto fits = [&](const DrawList::Batch& other) {
    return other.texture == &texture && other.reveal == setup.reveal;
  };
  while (batch < list_.batches.size() && !fits(list_.batches[batch])) ++batch;
  if (batch == list_.batches.size()) list_.batches.push_back({&texture, {}, setup.reveal});
  // The chosen batch is at least as high as the old tops, so no tile's value falls.
  for (int y = first.y; y <= last.y; ++y) std::ranges::fill(row(y), batch);
  return batch;
}

}  // namespace velmorra
