/*
 * Builds tweens and sequences and hands them to the engine's runner. The helpers in `tween` end in
 * `Property` or a `Sequence`, and both launch the new state at once. Ease, delay, loops and
 * callbacks are therefore chained onto a tween that is already launched, through the state that
 * the handle shares. Getters and setters hold plain references into the node or graphic, so they
 * must not be called once that is gone. Killing and completing by target look up the states in the
 * runner.
 */
#include "engine/motion/tween.h"

#include "engine/draw/graphic.h"
#include "engine/engine.h"
#include "engine/motion/tween_runner.h"
#include "engine/motion/tween_state.h"

namespace velmorra {
namespace {

std::shared_ptr<TweenState> Launched(std::shared_ptr<TweenState> state) {
  Engine::Get().tweens().Add(state);
  return state;
}

// The cast is unchecked. It holds because the constructor that takes a target makes a
// `SequenceState`; a default-built `Sequence` has no state and cannot be filled.
SequenceState& Timeline(const std::shared_ptr<TweenState>& state) {
  return static_cast<SequenceState&>(*state);
}

// Refers to the single number, so tweens of x and y on one vector can run side by side without
// overwriting each other.
Tween OfNumber(Node& target, float& number, float to, float seconds) {
  return tween::Property(
      target, [&number] { return Vec4(number, 0, 0, 0); }, [&number](Vec4 v) { number = v.x; }, {to, 0, 0, 0},
      seconds);
}

Tween OfVector(Node& target, Vec3& vector, Vec3 to, float seconds) {
  return tween::Property(
      target, [&vector] { return Vec4(vector, 0); }, [&vector](Vec4 v) { vector = Vec3(v); }, {to, 0},
      seconds);
}

Tween OfWorldAxis(Node& node, int axis, float to, float seconds) {
  const auto set = [&node, axis](Vec4 v) {
    // The position is read anew at each write, so the other two axes keep whatever else has moved
    // them meanwhile.
    Vec3 position = node.Position();
    position[axis] = v.x;
    node.SetPosition(position);
  };
  return tween::Property(
      node, [&node, axis] { return Vec4(node.Position()[axis], 0, 0, 0); }, set, {to, 0, 0, 0}, seconds);
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  // The setters use the state without a test and need a handle that holds a tween. `IsActive`,
  // `Kill` and `Complete` accept an empty one.
  state_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  state_->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  // Any negative count means endless and 0 becomes 1: -5 gives `kForever`, 3 stays 3.
  state_->loops = count < 0 ? kForever : std::max(count, 1);
  state_->loopType = type;
  return *this;
}

Tween& Tween::SetRelative() {
  state_->relative = true;
  return *this;
}

Tween& Tween::SetSpeedBased() {
  state_->speedBased = true;
  return *this;
}

Tween& Tween::SetUnscaled() {
  state_->unscaled = true;
  return *this;
}

Tween& Tween::OnStart(Action action) {
  // There is one slot for each kind of callback, so a second call replaces the first action.
  state_->onStart = std::move(action);
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  state_->onUpdate = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  state_->onComplete = std::move(action);
  return *this;
}

bool Tween::IsActive() const { return state_ && state_->IsActive(); }

void Tween::Kill() {
  if (state_) state_->Kill();
}

void Tween::Complete() {
  // A copy, since a callback may give this handle another tween.
  if (const auto state = state_) state->Complete();
}

Sequence::Sequence(Node& target) : Tween(Launched(std::make_shared<SequenceState>(target))) {}

Sequence& Sequence::Append(const Tween& tween) {
  // The end so far becomes the start of the new tween, and has to be noted before `Join` inserts
  // there. In a sequence of 0.5 seconds the tween starts at 0.5, and so does one joined after it.
  Timeline(state_).lastAppended = state_->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  Timeline(state_).Insert(Timeline(state_).lastAppended, tween.state_);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  Timeline(state_).Insert(at, tween.state_);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // The interval counts as the thing appended last. After 0.5 seconds added to a sequence of 1, a
  // `Join` starts at 1 and an `Append` at 1.5.
  Timeline(state_).lastAppended = state_->duration;
  state_->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  // `lastAppended` is left alone here, so a `Join` after a callback still starts beside the tween
  // before it.
  Timeline(state_).Insert(state_->duration, std::move(action));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Action action) {
  Timeline(state_).Insert(at, std::move(action));
  return *this;
}

float Sequence::Duration() const { return static_cast<float>(state_->duration); }

namespace tween {

Tween Property(Node& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
               float seconds) {
  auto state = std::make_shared<PropertyTween>(target, std::move(get), std::move(set), to);
  // A negative time is taken as 0.
  state->duration = std::max(seconds, 0.f);
  return Tween(Launched(std::move(state)));
}

Tween MoveTo(Node& node, Vec3 world, float seconds) {
  // Each step sets the world position again, so the path holds in world space even when a parent
  // moves.
  return Property(
      node, [&node] { return Vec4(node.Position(), 0); }, [&node](Vec4 v) { node.SetPosition(Vec3(v)); },
      {world, 0}, seconds);
}

Tween MoveX(Node& node, float world, float seconds) { return OfWorldAxis(node, 0, world, seconds); }

Tween MoveY(Node& node, float world, float seconds) { return OfWorldAxis(node, 1, world, seconds); }

Tween LocalMoveTo(Node& node, Vec3 local, float seconds) {
  return OfVector(node, node.localPosition, local, seconds);
}

Tween LocalMoveX(Node& node, float local, float seconds) {
  return OfNumber(node, node.localPosition.x, local, seconds);
}

Tween LocalMoveY(Node& node, float local, float seconds) {
  return OfNumber(node, node.localPosition.y, local, seconds);
}

Tween ScaleTo(Node& node, Vec3 scale, float seconds) {
  return OfVector(node, node.localScale, scale, seconds);
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec3(scale), seconds); }

Tween ScaleX(Node& node, float scale, float seconds) {
  return OfNumber(node, node.localScale.x, scale, seconds);
}

Tween ScaleY(Node& node, float scale, float seconds) {
  return OfNumber(node, node.localScale.y, scale, seconds);
}

Tween RotateTo(Node& node, float degrees, float seconds) {
  return OfNumber(node, node.localRotation, degrees, seconds);
}

Tween FadeTo(Node& node, float alpha, float seconds) { return OfNumber(node, node.alpha, alpha, seconds); }

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  // This changes the graphic's own colour, not `node.alpha`, so objects below do not fade with it.
  // The node is the target, so `Kill` on the node stops this tween too.
  return OfNumber(graphic.node(), graphic.color.a, alpha, seconds);
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  return Property(
      graphic.node(), [&graphic] { return graphic.color.Channels(); },
      [&graphic](Vec4 v) { graphic.color = Color::Of(v); }, color.Channels(), seconds);
}

Tween Value(Node& target, float from, float to, float seconds, std::function<void(float)> set) {
  // The getter returns `from` whatever the present value is, and the results go nowhere but to
  // `set`.
  return Property(
      target, [from] { return Vec4(from, 0, 0, 0); }, [set = std::move(set)](Vec4 v) { set(v.x); },
      {to, 0, 0, 0}, seconds);
}

Tween DelayedCall(Node& target, float seconds, Action action) {
  // Returning a `Tween` copies just the shared state, which is all a `Sequence` holds, so the
  // temporary can go.
  return Sequence(target).InsertCallback(seconds, std::move(action));
}

void Kill(Node& target) {
  for (const auto& state : Engine::Get().tweens().Of(target)) state->Kill();
}

void Complete(Node& target) {
  for (const auto& state : Engine::Get().tweens().Of(target)) state->Complete();
}

// Reads a count kept with the node's life, without a search through the runner.
bool IsTweening(const Node& target) { return target.life()->tweens > 0; }

void KillBelow(Node& target) {
  Kill(target);
  // `Kill` reaches the tweens of one node, so each descendant needs its own call.
  for (const auto& child : target.Children()) KillBelow(*child);
}

// Tweens and sequences share one runner, so the two numbers are added.
void Reserve(int tweens, int sequences) { Engine::Get().tweens().Reserve(tweens + sequences); }

}  // namespace tween
}  // namespace velmorra
