#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Puts its object at a side of the screen, for a parent that lies in the middle and counts in UI units; or
/// at a side of the parent's widget.
///
///     "Anchor": {"side": "TopLeft", "offset": [60, -60]}
class Anchor : public Component {
 public:
  VELMORRA_MEMBER_ENUM(Side, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

  void Describe(Fields& f) override;

  /// Places the object; this happens by itself at creation and at the start.
  void Apply();

  Side side = Side::Center;
  /// Goes by the parent's widget instead of the screen.
  bool inParent = false;
  /// In sizes of the screen or the widget.
  Vec2 relativeOffset{0};
  Vec2 offset{0};

 private:
  void OnCreate() override { Apply(); }
  void OnStart() override { Apply(); }
};

/// Gives the widget of its object the size of the parent's widget, less a margin on every side.
///
///     "Stretch": {"inset": [20, 10]}
class Stretch : public Component {
 public:
  void Describe(Fields& f) override { f("inset", inset); }

  /// Sizes the widget; this happens by itself at creation.
  void Apply();

  Vec2 inset{0};

 private:
  void OnCreate() override { Apply(); }
};

}  // namespace velmorra
