#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// Keeps its object at a side of the screen. The parent is taken to lie in the middle, in UI units.
///
///     "Anchor": {"side": "TopLeft", "offset": [60, -60]}
class Anchor : public Component {
 public:
  VELMORRA_MEMBER_ENUM(Side, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

  void Describe(Fields& f) override { f("side", side)("relativeOffset", relativeOffset)("offset", offset); }

  /// Places the object; this happens by itself at creation and at the start.
  void Apply();

  Side side = Side::Center;
  /// In screens.
  Vec2 relativeOffset{0};
  Vec2 offset{0};

 private:
  void OnCreate() override { Apply(); }
  void OnStart() override { Apply(); }
};

}  // namespace velmorra
