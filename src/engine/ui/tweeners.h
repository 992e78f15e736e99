#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace velmorra {

/// A tween that a template places on an object. It runs on game time while it is live, from its beginning
/// each time it is shown or enabled; its fields may change at any time.
///
///     "TweenScale": {"from": 1, "to": 1.1, "duration": 0.6, "style": "PingPong", "ease": "InOutSine"}
///     "TweenRotation": {"to": -360, "duration": 8, "style": "Loop"}
class Tweener : public Component {
 public:
  VELMORRA_MEMBER_ENUM(Style, Once, Loop, PingPong);

  void Describe(Fields& f) override;

  /// Enables it and plays it from its beginning, delay included.
  void Replay();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

  float delay = 0;
  float duration = 1;
  Style style = Style::Once;
  Ease ease = Ease::Linear;
  bool playOnShow = true;

 private:
  /// Sets the value that lies `t` of the way from `from` to `to`.
  virtual void Apply(float t) = 0;

  void OnShown() override;
  void OnUpdate() override;

  double time_ = 0;
  bool playing_ = false;
};

/// A tweener with its two ends.
template <class T>
class TweenerOf : public Tweener {
 public:
  TweenerOf(T initialFrom, T initialTo) : from(initialFrom), to(initialTo) {}

  void Describe(Fields& f) override {
    Tweener::Describe(f);
    f("from", from)("to", to);
  }

  T from;
  T to;
};

/// The local position; z stays.
class TweenPosition : public TweenerOf<Vec2> {
 public:
  TweenPosition() : TweenerOf(Vec2(0), Vec2(0)) {}

 private:
  void Apply(float t) override;
};

class TweenScale : public TweenerOf<Vec3> {
 public:
  TweenScale() : TweenerOf(Vec3(1), Vec3(1)) {}

 private:
  void Apply(float t) override;
};

/// In degrees.
class TweenRotation : public TweenerOf<float> {
 public:
  TweenRotation() : TweenerOf(0, 0) {}

 private:
  void Apply(float t) override;
};

/// Fades the object and all below it. An end outside 0 to 1 makes the fade rest there for a part of its time.
class TweenAlpha : public TweenerOf<float> {
 public:
  TweenAlpha() : TweenerOf(1, 1) {}

 private:
  void Apply(float t) override;
};

}  // namespace velmorra
