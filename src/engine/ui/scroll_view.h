#pragma once

#include "engine/input/pointer.h"

namespace velmorra {

class Layer;

/// Scrolls its object, with all below it, by drag and wheel, and keeps the clip of the object's `Layer` where
/// the template put it. It coasts, and springs back from beyond the ends of the widgets shown below it. It
/// adds a collider behind its content, so that a drag may begin anywhere in the view.
///
///     {"name": "List", "Layer": {"depth": 1, "clipSize": [480, 600]}, "ScrollView": {"padding": 8},
///      "children": [{"name": "Rows", "Grid": {"cellHeight": 110, "columns": 1}}]}
class ScrollView : public Component, public PointerTarget {
 public:
  /// The least and the greatest local position of the object along the axis.
  struct Range {
    float min;
    float max;
  };

  void Describe(Fields& f) override;

  /// Puts the object at a local position at once. Beyond the ends it stays until the player scrolls.
  void MoveTo(Vec2 localPosition);
  /// The same in a glide, which is faster the greater the strength.
  void SpringTo(Vec2 localPosition, float strength = 10);
  /// At once: 0 shows the start (the top, or the left) of the content and 1 its end.
  void SetDragAmount(float amount);
  void ResetPosition() { SetDragAmount(0); }

  /// Round the widgets shown below the object, in its local space. A `WrapContent` counts with all its rows.
  Rect ContentBounds() const;
  /// What is seen, in the object's local space.
  Rect ViewBounds() const;
  /// Dragged, coasting or gliding.
  bool IsMoving() const { return motion_ != Motion::None; }

  bool horizontal = false;
  /// Room before and after the content.
  float padding = 0;
  /// When set, these are the ends, whatever the content.
  std::optional<Range> limits;

 private:
  enum class Motion { None, Drag, Coast, Spring };

  void OnCreate() override;
  void OnHidden() override;
  void OnLateUpdate() override;
  bool OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnWheel(const PointerEvent& event) override;

  int Axis() const { return horizontal ? 0 : 1; }
  float Offset() const { return node().localPosition[Axis()]; }
  Range Ends() const;
  /// Notes where the view lies; an owner above may move it before its own creation notice.
  void Prepare();
  void Place(float offset);
  void KeepViewInPlace();
  void Glide(float offset, float strength);
  void Coast();
  void Spring();

  Layer* layer_ = nullptr;
  Collider* backing_ = nullptr;
  /// The middle of the view, in the parent's space.
  Vec2 home_{0};
  Motion motion_ = Motion::None;
  /// The ends as they were when the drag began.
  Range ends_;
  /// Outside this the drag meets resistance.
  Range give_;
  /// Where the drag would have taken the object, were there no ends.
  float pulled_ = 0;
  float last_offset_ = 0;
  float velocity_ = 0;
  float target_ = 0;
  float strength_ = 0;
};

/// [min, max].
void Transfer(Fields& f, ScrollView::Range& range);

}  // namespace velmorra
