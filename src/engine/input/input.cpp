/*
 * Queues input from the platform as actions and plays them in order once a frame in Dispatch,
 * turning them into press, drag, enter, exit and click notices. One press is followed at a time,
 * in `press_`, and `position_` is where the last played move ended, not the last queued one.
 * Pointer presses and releases queue a move first, so they happen at the place they were reported.
 * Most notices go to the targets on one node, but wheel and drag-begin climb the ancestors until
 * one takes them.
 */
#include "engine/input/input.h"

#include <cmath>

#include "engine/input/hit_map.h"

namespace velmorra {
namespace {

/// How far, in UI units, a press moves before it is offered as a drag.
constexpr float kDragThreshold = 12;
/// A moving press is traced in steps well below the size of anything that can be entered.
constexpr float kSweepStep = 8;
// Caps the work of one move: beyond 3200 units the steps grow longer instead of more numerous.
constexpr int kMostSweepSteps = 400;

Node* NodeAt(const HitMap& map, Vec2 position) {
  const Collider* collider = map.At(position);
  return collider ? &collider->node() : nullptr;
}

/// Runs `hear` for the enabled targets on an object until it returns true.
template <class Hear>
bool Offer(const Node& node, Hear hear) {
  // Counts by index and asks the size anew each time, since a target may add components as it
  // hears.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    Component* component = node.Components()[i].get();
    auto* target = dynamic_cast<PointerTarget*>(component);
    if (target && component->IsEnabled() && hear(*target)) return true;
  }
  return false;
}

void Tell(const Node* node, void (PointerTarget::*notice)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  Offer(*node, [&](PointerTarget& target) {
    (target.*notice)(event);
    return false;
  });
}

/// The object, or the first of its ancestors, that takes the event.
Node* Bubble(Node* node, bool (PointerTarget::*notice)(const PointerEvent&), const PointerEvent& event) {
  // Hidden nodes are passed over, yet the climb goes on above them; null means that nobody took
  // it.
  const auto takes = [&](PointerTarget& target) { return (target.*notice)(event); };
  while (node && !(node->IsShown() && Offer(*node, takes))) node = node->Parent();
  return node;
}

}  // namespace

void Input::PointerDown(Vec2 position, PointerButton button) {
  PointerMove(position);
  queue_.emplace_back([this, button] {
    // Another button during a press is dropped, and the press stays with the first.
    if (!press_) BeginPress(button);
  });
}

void Input::PointerMove(Vec2 position) {
  queue_.emplace_back([this, position] { MoveTo(position); });
}

void Input::PointerUp(Vec2 position, PointerButton button) {
  PointerMove(position);
  queue_.emplace_back([this, button] {
    if (IsHeld(button)) EndPress(/*mayClick=*/true);
  });
}

void Input::Cancel() {
  queue_.emplace_back([this] {
    held_keys_.reset();
    if (press_) EndPress(/*mayClick=*/false);
  });
}

void Input::Wheel(float notches) {
  queue_.emplace_back([this, notches] {
    wheel_ += notches;
    Bubble(NodeAt(HitMap(), position_), &PointerTarget::OnWheel, {.position = position_, .wheel = notches});
  });
}

void Input::KeyDown(Key key) {
  queue_.emplace_back([this, key] {
    // A taken Back key is neither held nor pressed for anyone else.
    if (key == Key::Back && backKeyTaker) return Run(backKeyTaker);
    held_keys_.set(static_cast<size_t>(key));
    pressed_keys_.set(static_cast<size_t>(key));
  });
}

void Input::KeyUp(Key key) {
  queue_.emplace_back([this, key] { held_keys_.reset(static_cast<size_t>(key)); });
}

void Input::Type(std::string_view utf8) {
  queue_.emplace_back([this, text = std::string(utf8)] { typed_ += text; });
}

void Input::Dispatch() {
  // These last from one Dispatch to the next. A key that goes down and up within a frame still
  // counts as pressed, though no longer as held.
  pressed_keys_.reset();
  pressed_button_.reset();
  wheel_ = 0;
  typed_.clear();
  // The queue is taken out first, so input queued by a handler waits for the next frame.
  for (const Action& happen : std::exchange(queue_, {})) happen();
}

// Needs a press. The delta is measured from `position_`, so MoveTo updates that last.
PointerEvent Input::EventAt(Vec2 position) const { return {position, position - position_, press_->button}; }

void Input::BeginPress(PointerButton button) {
  Node* pressed = NodeAt(HitMap(), position_);
  pressed_button_ = button;
  press_ = Press{button, position_, pressed, pressed};
  Tell(pressed, &PointerTarget::OnPress, EventAt(position_));
}

void Input::MoveTo(Vec2 position) {
  if (press_ && position != position_) {
    const PointerEvent event = EventAt(position);
    // Measured from where the press began, so small moves add up: five of 3 units in one direction
    // pass it. The offer is made once for each press, and if nobody takes it the press goes on
    // entering and leaving objects.
    if (!press_->drag_offered && glm::distance(position, press_->origin) > kDragThreshold) {
      press_->drag_offered = true;
      press_->dragged = Bubble(press_->pressed.get(), &PointerTarget::OnDragBegin, event);
      if (press_->dragged) Tell(std::exchange(press_->under, nullptr).get(), &PointerTarget::OnExit, event);
    }
    // The move that starts a drag is also its first OnDrag.
    if (press_->dragged) {
      Tell(press_->dragged.get(), &PointerTarget::OnDrag, event);
    } else {
      Sweep(position_, position);
    }
  }
  position_ = position;
}

void Input::Sweep(Vec2 from, Vec2 to) {
  const HitMap map;
  // A move of 20 units takes three steps. MoveTo calls this only for a real move, so there is at
  // least one.
  const int steps =
      std::min(static_cast<int>(std::ceil(glm::distance(from, to) / kSweepStep)), kMostSweepSteps);
  for (int step = 1; step <= steps; ++step) {
    const Vec2 point = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
    Node* under = NodeAt(map, point);
    if (under == press_->under.get()) continue;
    // `under` is changed before the notices go out; over a gap it is null, and only the exit is
    // heard.
    Tell(std::exchange(press_->under, under).get(), &PointerTarget::OnExit, EventAt(point));
    Tell(under, &PointerTarget::OnEnter, EventAt(point));
  }
}

void Input::EndPress(bool mayClick) {
  // Built first, as EventAt reads the press that the next line clears.
  const PointerEvent event = EventAt(position_);
  const Press press = *std::exchange(press_, std::nullopt);
  Node* pressed = press.pressed.get();
  // Asked afresh: a popup may have come over the pressed object while the pointer stood still.
  const bool clicks = mayClick && pressed && !press.dragged && press.button == PointerButton::Left &&
                      NodeAt(HitMap(), position_) == pressed;
  Tell(press.dragged.get(), &PointerTarget::OnDragEnd, event);
  Tell(pressed, &PointerTarget::OnRelease, event);
  // Asked again because OnDragEnd or OnRelease may have hidden the object.
  if (clicks && pressed->IsShown()) Tell(pressed, &PointerTarget::OnClick, event);
}

}  // namespace velmorra
