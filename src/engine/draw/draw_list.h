#pragma once

#include "engine/draw/picture.h"

namespace velmorra {

/// One frame as triangles in screen points, back to front. Colours are premultiplied, so a single blend
/// (one, one minus source alpha) serves all: light that adds has alpha 0.
struct DrawList {
  struct Vertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;
  };

  /// One draw call: three vertices a triangle.
  struct Batch {
    const Texture* texture = nullptr;
    std::vector<Vertex> vertices;
  };

  Vec2 screenSize{0};
  Color background = kBlack;
  std::vector<Batch> batches;
  /// Atlas pages that a later frame will need, for the host to read in its spare time.
  std::vector<const Texture*> upcoming;
};

/// Draws the running engine's scene.
DrawList DrawScene();

}  // namespace velmorra
