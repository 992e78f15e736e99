#pragma once

#include "engine/draw/draw_list.h"

namespace velmorra {

/// A corner of a shape, in the local space of the object being drawn.
struct MeshVertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

/// What a graphic draws with. It places, tints, fades, clips and masks the shapes it is given.
class Painter {
 public:
  /// How one graphic's shapes reach the screen.
  struct Setup {
    Affine toScreen;
    Color tint;
    bool additive = false;
    Rect clip;
    std::vector<Rect> holes;
    /// The panel that the shapes belong to; they share no batch with another's.
    uint64_t reveal = 0;
  };

  explicit Painter(DrawList& list) : list_(list) {}
  Setup setup;

  void Draw(const Picture& picture, const Rect& rect, Color color = kWhite);
  /// `uv.min` lands on the top left corner of `rect`.
  void Draw(const Texture& texture, const Rect& rect, const Rect& uv, Color color = kWhite);
  /// Corners in order round the edge.
  void Quad(const Texture& texture, const std::array<MeshVertex, 4>& corners);
  void Triangle(const Texture& texture, const std::array<MeshVertex, 3>& corners);
  /// Draws nothing, but has the host get the picture ready: `soon` for one that the next few frames draw.
  void Expect(const Picture& picture, bool soon = false) {
    (soon ? list_.soon : list_.upcoming).push_back(picture.texture);
  }

 private:
  void Polygon(const Texture& texture, std::span<const MeshVertex> corners);
  void Emit(const Texture& texture, std::span<const MeshVertex> corners);
  size_t BatchFor(const Texture& texture, const Rect& bounds);

  DrawList& list_;
  /// The last batch that touched each tile of the screen.
  std::vector<size_t> tile_tops_;
};

}  // namespace velmorra
