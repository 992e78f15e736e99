#pragma once

#include "engine/scene/component.h"

namespace velmorra {

enum class PointerButton { Left, Right };

struct PointerEvent {
  /// In screen points.
  Vec2 position{0};
  /// Since the last event of this press.
  Vec2 delta{0};
  PointerButton button = PointerButton::Left;
  /// For `OnWheel`: notches, positive away from the player.
  float wheel = 0;
};

/// A component that also derives from this hears of the pointer over the collider of its object.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;

  virtual void OnPress(const PointerEvent& /*event*/) {}
  /// The held pointer came onto, or went off, the collider.
  virtual void OnEnter(const PointerEvent& /*event*/) {}
  virtual void OnExit(const PointerEvent& /*event*/) {}
  /// Goes to the object that was pressed, wherever the pointer is by then.
  virtual void OnRelease(const PointerEvent& /*event*/) {}
  /// After `OnRelease` of the left button, when it came on the pressed object and no drag took the press.
  virtual void OnClick(const PointerEvent& /*event*/) {}

  // These two go to the object under the pointer and then to its ancestors, until one returns true.

  /// The pressed pointer has moved some way. Whoever takes the drag gets the two notices below.
  virtual bool OnDragBegin(const PointerEvent& /*event*/) { return false; }
  virtual bool OnWheel(const PointerEvent& /*event*/) { return false; }

  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

/// A rectangle that takes presses. Colliders sort as graphics do and only the topmost is hit, so one with no
/// `PointerTarget` beside it swallows the press.
class Collider final : public Component {
 public:
  void Describe(Fields& f) override { f("size", size)("centre", centre)("depth", depth)("z", z); }

  /// In local space.
  Rect Bounds() const;
  /// In screen points, before clipping.
  Rect ScreenBounds() const;
  /// The topmost live collider at a screen point, or null.
  static Collider* At(Vec2 screen);

  /// While 0, the collider has the rectangle of the widget on its object.
  Vec2 size{0};
  Vec2 centre{0};
  /// Added to the depth of the graphic on its object.
  int depth = 0;
  /// Added to the object's z.
  float z = 0;
};

}  // namespace velmorra
