#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Painter;

/// Something that is drawn. All graphics of all cameras sort together: by the depth of their `Layer`, then
/// from far to near, then by their own `depth`, then in tree order (children over parents).
class Graphic : public Component {
 public:
  void Describe(Fields& f) override;
  /// Paints in the object's local space; the painter applies `color`.
  virtual void Draw(Painter& painter) = 0;
  /// Before any graphic of the frame is drawn, with the transform that it will be drawn with: it may ask now
  /// for what it would otherwise have made while it draws, so that the frame's share is made together.
  virtual void PrepareToDraw(const Affine& /*toScreen*/) {}

  Color color;
  int depth = 0;
  /// Adds its light to what is behind.
  bool additive = false;
  /// A `Mask` that sorts in front of it cuts a hole in it.
  bool masked = false;
};

/// A graphic that fills a rectangle.
class Widget : public Graphic {
 public:
  void Describe(Fields& f) override;
  /// In local units.
  virtual Vec2 Size() const { return size; }
  Rect Bounds() const { return {-Size() * pivot, Size() * (1.f - pivot)}; }

  Vec2 size{0};
  /// Where the object's origin lies: (0, 0) is the bottom left corner, (1, 1) the top right.
  Vec2 pivot{0.5f};
};

}  // namespace velmorra
