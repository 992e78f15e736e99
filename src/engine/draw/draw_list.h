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
    /// The panel that it belongs to, if any: see `Reveal`.
    uint64_t reveal = 0;
  };

  /// A panel that, when it comes on show, the host draws only once the pages of its batches are in, or after
  /// a short while at the latest; until then it is left out, with any panel within it. Reading, the host
  /// sends its pages first.
  struct Reveal {
    uint64_t id = 0;
    /// The panel that it lies within; 0 for none.
    uint64_t within = 0;
  };

  Vec2 screenSize{0};
  Color background = kBlack;
  std::vector<Batch> batches;
  /// Atlas pages that a later frame will need, for the host to read in its spare time.
  std::vector<const Texture*> upcoming;
  /// Atlas pages that the next few frames will draw, for the host to read now.
  std::vector<const Texture*> soon;
  std::vector<Reveal> reveals;
};

/// Draws the running engine's scene.
DrawList DrawScene();

}  // namespace velmorra
