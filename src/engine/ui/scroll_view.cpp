/*
 * Scrolls by moving the object along one axis while shifting its layer's clip the opposite way, so
 * the view stands still in the parent and the content slides through it. Pointer events choose the
 * motion, and the late update advances it each frame. A released drag coasts, and a coast that has
 * grown slow becomes a spring, as does a turn of the wheel. Whatever changes the position has to
 * be followed by KeepViewInPlace.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/draw/graphic.h"
#include "engine/draw/layer.h"
#include "engine/draw/placement.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/wrap_content.h"

namespace velmorra {
namespace {

// Scrolling answers the hand, so it runs on real time.
constexpr float kFrame = Time::kFrameSeconds;
constexpr int kBackingDepth = -1000;
constexpr float kWheelStep = 110;
constexpr float kWheelStrength = 16;
constexpr float kReturnStrength = 13;
/// The share of its speed that a coasting view keeps each frame, within the ends and beyond them.
constexpr float kCoastKeep = 0.95f;
constexpr float kOverrunKeep = 0.55f;
/// How much of the drag's speed is taken from the latest frame.
constexpr float kVelocityBlend = 0.4f;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.1f;
/// However far a drag pulls, the view gives no more than this beyond an end.
constexpr float kMostGive = 180;

// The first rectangle is taken as it is; starting from a zero rectangle would wrongly count the
// origin as content.
void Include(std::optional<Rect>& bounds, const Rect& rect) {
  bounds = bounds ? Rect{glm::min(bounds->min, rect.min), glm::max(bounds->max, rect.max)} : rect;
}

void IncludeBelow(std::optional<Rect>& bounds, const Node& parent, const Affine& parentToView) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActive()) continue;
    // The matrices build up on the way down, so each rectangle arrives in the scrolled object's
    // space.
    const Affine toView = parentToView * child->LocalMatrix();
    if (const auto* list = child->Get<WrapContent>()) {
      Include(bounds, toView.Bounds(list->Bounds()));
      // The list's bounds already stand for its rows, so its children are not visited.
      continue;
    }
    const auto* widget = child->Get<Widget>();
    if (widget && widget->IsEnabled() && !widget->Bounds().Empty())
      Include(bounds, toView.Bounds(widget->Bounds()));
    // Children are searched even when the widget above them is disabled or empty.
    IncludeBelow(bounds, *child, toView);
  }
}

float Clamp(float offset, ScrollView::Range range) { return std::clamp(offset, range.min, range.max); }

}  // namespace

void Transfer(Fields& f, ScrollView::Range& range) {
  // Filled with the present values first, so the same code serves writing as well as reading.
  std::array ends{range.min, range.max};
  Transfer(f, ends);
  if (ends[0] > ends[1]) f.Fail("the lesser end comes first");
  range = {ends[0], ends[1]};
}

void ScrollView::Describe(Fields& f) { f("horizontal", horizontal)("padding", padding)("limits", limits); }

void ScrollView::OnCreate() { Prepare(); }

void ScrollView::Prepare() {
  // The view's place is noted once. Noting it again after a scroll would be needless work on
  // values that are already in use.
  if (layer_) return;
  layer_ = &node().Require<Layer>();
  // For a position of 40 and a clip centre of -10 this is 30; after a move to 100 the clip centre
  // becomes -70.
  home_ = Vec2(node().localPosition) + layer_->clipCentre;
  backing_ = node().Get<Collider>();
  if (!backing_) backing_ = &node().Add<Collider>();
  backing_->depth = kBackingDepth;
  KeepViewInPlace();
}

void ScrollView::OnHidden() {
  // A glide jumps to its goal, and a drag or coast settles within the ends, so the view does not
  // reappear half way.
  if (motion_ == Motion::Spring) {
    Place(target_);
  } else if (IsMoving()) {
    Place(Clamp(Offset(), ends_));
  }
  motion_ = Motion::None;
}

Rect ScrollView::ContentBounds() const {
  std::optional<Rect> bounds;
  IncludeBelow(bounds, node(), Affine{});
  return bounds.value_or(ViewBounds());
}

Rect ScrollView::ViewBounds() const {
  const Layer& layer = node().Require<Layer>();
  // Before Prepare has run there is no home to go by, and the layer's own clip centre is used.
  return Rect::Around(layer_ ? home_ - Vec2(node().localPosition) : layer.clipCentre, layer.clipSize);
}

ScrollView::Range ScrollView::Ends() const {
  if (limits) return *limits;
  const Rect view = ViewBounds();
  const Rect content = ContentBounds();
  // A view from -300 to 300 at offset 0, with content from -900 to 300 and no padding, gives 0
  // here and 600 below. Adding the offset cancels the shift of the view, so the ends do not depend
  // on how far it is scrolled.
  const float showsHighEnd = Offset() + view.max[Axis()] - content.max[Axis()] - padding;
  const float showsLowEnd = Offset() + view.min[Axis()] - content.min[Axis()] + padding;
  if (showsHighEnd <= showsLowEnd) return {showsHighEnd, showsLowEnd};
  // Content that is shorter than the view rests at its start.
  const float start = horizontal ? showsLowEnd : showsHighEnd;
  return {start, start};
}

void ScrollView::MoveTo(Vec2 localPosition) {
  // Has to come before the position changes, since the home is worked out from it.
  Prepare();
  motion_ = Motion::None;
  node().localPosition = Vec3(localPosition, node().localPosition.z);
  KeepViewInPlace();
}

void ScrollView::SpringTo(Vec2 localPosition, float strength) { Glide(localPosition[Axis()], strength); }

void ScrollView::SetDragAmount(float amount) {
  const Range ends = Ends();
  const float share = std::clamp(amount, 0.f, 1.f);
  Vec2 position(node().localPosition);
  // The start of a list lies at the least offset when vertical, but at the greatest when
  // horizontal, hence the reversal.
  position[Axis()] = Lerp(ends.min, ends.max, horizontal ? 1 - share : share);
  MoveTo(position);
}

void ScrollView::Place(float offset) {
  node().localPosition[Axis()] = offset;
  KeepViewInPlace();
}

void ScrollView::KeepViewInPlace() {
  backing_->centre = layer_->clipCentre = home_ - Vec2(node().localPosition);
  backing_->size = layer_->clipSize;
}

void ScrollView::Glide(float offset, float strength) {
  motion_ = Motion::Spring;
  target_ = offset;
  strength_ = strength;
}

bool ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
  motion_ = Motion::Drag;
  // Kept for the drag and the coast after it, so content that changes meanwhile does not move the
  // ends.
  ends_ = Ends();
  pulled_ = last_offset_ = Offset();
  velocity_ = 0;
  // A drag that begins beyond an end goes on from there without a jump.
  give_ = {std::min(ends_.min, pulled_), std::max(ends_.max, pulled_)};
  return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // MoveTo or hiding may have ended the drag; its remaining events are then ignored.
  if (motion_ != Motion::Drag) return;
  // The pointer's delta is in screen space, while the offset counts in the parent's.
  pulled_ += LocalToScreen(*node().Parent()).Inverse().Direction(event.delta)[Axis()];

  const float within = Clamp(pulled_, give_);
  const float beyond = pulled_ - within;
  // The view follows at half speed at first and then ever less: pulled 180 beyond an end it gives
  // 60, pulled 360 it gives 90, and it stays below 180.
  Place(within + kMostGive * beyond / (std::abs(beyond) + 2 * kMostGive));
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
  if (motion_ == Motion::Drag) motion_ = Motion::Coast;
}

bool ScrollView::OnWheel(const PointerEvent& event) {
  if (motion_ == Motion::Drag) return true;
  // Counting from the goal of a running glide lets quick turns of the wheel add up.
  const float from = motion_ == Motion::Spring ? target_ : Offset();
  Glide(Clamp(from + event.wheel * (horizontal ? kWheelStep : -kWheelStep), Ends()), kWheelStrength);
  return true;
}

void ScrollView::OnLateUpdate() {
  switch (motion_) {
    case Motion::None:
      // Runs at rest too, so a position or clip size set from outside is taken up.
      return KeepViewInPlace();
    case Motion::Drag:
      // Measured per frame and not per drag event, so the speed dies down while the pointer is
      // held still.
      velocity_ = Lerp(velocity_, (Offset() - last_offset_) / kFrame, kVelocityBlend);
      last_offset_ = Offset();
      return;
    case Motion::Coast:
      return Coast();
    case Motion::Spring:
      return Spring();
  }
}

void ScrollView::Coast() {
  // A press catches the view, so that what was pressed stays under the pointer.
  if (Engine::Get().input().IsHeld(PointerButton::Left)) velocity_ = 0;
  Place(Offset() + velocity_ * kFrame);
  const float within = Clamp(Offset(), ends_);
  // A speed of 1000 falls to 950 within the ends but to 550 beyond them.
  velocity_ *= within == Offset() ? kCoastKeep : kOverrunKeep;
  // Within the ends the goal is the present offset, so the spring ends at its next step; beyond
  // them it leads back to the end.
  if (std::abs(velocity_) < kRestSpeed) Glide(within, kReturnStrength);
}

void ScrollView::Spring() {
  // Each step covers a fixed share of what remains, less than all of it for a positive strength,
  // so the glide does not overshoot.
  const float next = Lerp(Offset(), target_, 1 - std::exp(-strength_ * kFrame));
  // A step too small to change the float would otherwise keep the glide running for ever.
  const bool arrived = std::abs(next - target_) < kRestDistance || next == Offset();
  Place(arrived ? target_ : next);
  if (arrived) motion_ = Motion::None;
}

}  // namespace velmorra
