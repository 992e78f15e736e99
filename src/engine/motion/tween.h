#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/motion/ease.h"

namespace velmorra {

class Graphic;
class Node;
class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

/// A running change of a value. It begins with the next frame, from the value it finds when its delay is
/// over. It goes on while its target is hidden and dies with it. The handle may be dropped or outlive it.
///
///     tween::ScaleTo(node(), 1.2f, 0.1f).SetEase(Ease::OutBack).OnComplete([this] { Pop(); });
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  /// `OutQuad` unless set.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// `count` plays in all, or `kForever`.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// The end value is an offset from the start.
  Tween& SetRelative();
  /// The duration is a speed, in units a second.
  Tween& SetSpeedBased();
  /// Runs on real time, whatever the time scale.
  Tween& SetUnscaled();
  Tween& OnStart(Action action);
  Tween& OnUpdate(Action action);
  Tween& OnComplete(Action action);

  bool IsActive() const;
  /// Stops where it is, without its completion.
  void Kill();
  /// Jumps to the end and runs the callbacks on the way. An endless one is left running.
  void Complete();

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> state_;
};

/// Tweens and callbacks on one time line. What is put in belongs to the sequence from then on, so it is set
/// up first. The sequence as a whole has `target`, for killing and completing.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Node& target);

  /// At the end so far.
  Sequence& Append(const Tween& tween);
  /// Beside the one appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);
  Sequence& InsertCallback(float at, Action action);
  /// The length of one play so far.
  float Duration() const;
};

namespace tween {

Tween MoveTo(Node& node, Vec3 world, float seconds);
Tween MoveX(Node& node, float world, float seconds);
Tween MoveY(Node& node, float world, float seconds);
Tween LocalMoveTo(Node& node, Vec3 local, float seconds);
Tween LocalMoveX(Node& node, float local, float seconds);
Tween LocalMoveY(Node& node, float local, float seconds);
Tween ScaleTo(Node& node, Vec3 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);
Tween ScaleX(Node& node, float scale, float seconds);
Tween ScaleY(Node& node, float scale, float seconds);
/// The local turn, as far as the numbers say: to 360 from 0 is a whole turn.
Tween RotateTo(Node& node, float degrees, float seconds);
/// The object with all below it.
Tween FadeTo(Node& node, float alpha, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);
/// Any number.
Tween Value(Node& target, float from, float to, float seconds, std::function<void(float)> set);
/// Any value of up to four numbers, from whatever `get` finds.
Tween Property(Node& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
               float seconds);
/// A call that is killed and completed with the target's tweens.
Tween DelayedCall(Node& target, float seconds, Action action);

/// These act on the tweens and sequences whose target is the object, or a graphic on it.
void Kill(Node& target);
void Complete(Node& target);
bool IsTweening(const Node& target);
/// `Kill` for the object and all below it.
void KillBelow(Node& target);

/// Makes room for that many running at once.
void Reserve(int tweens, int sequences);

}  // namespace tween
}  // namespace velmorra
