#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/ref.h"

namespace velmorra {

/// What tweens and sequences share: a delay, then some plays of one duration, with callbacks.
class TweenState {
 public:
  explicit TweenState(Node& target) : target_(&target), life_(target.life()) { ++life_->tweens; }
  virtual ~TweenState() = default;

  bool IsActive() const { return active_ && life_->alive; }
  /// Whether it runs by itself, not as a part of a sequence.
  bool IsFree() const { return IsActive() && !nested_; }
  bool Targets(const Node& node) const { return target_ == &node; }
  bool IsFinished() const { return finished_; }
  double TotalSeconds() const { return delay + duration * loops; }

  void Advance(double seconds) { PlayTo(elapsed_ += seconds); }
  /// Moves forward to a time since the tween's start, running the callbacks on the way.
  void PlayTo(double time);
  /// Moves back, silently.
  void RewindTo(double time);
  void Complete();
  virtual void Kill();
  /// Hands it over to a sequence.
  void Nest();
  /// Lets go of what its callbacks hold.
  virtual void Release();
  /// Makes the end of one play the start of the next.
  virtual void Carry() = 0;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool relative = false;
  bool speedBased = false;
  bool unscaled = false;
  int64_t bornInFrame = 0;
  Action onStart, onUpdate, onComplete;

 protected:
  /// Takes the start values.
  virtual void Prepare() {}
  /// Shows a moment of one play.
  virtual void Show(double time) = 0;
  /// Goes back to before one play.
  virtual void Restart() {}

 private:
  void ShowPlay(double time);
  void NextPlay();

  const Node* target_;
  std::shared_ptr<Node::Life> life_;
  double elapsed_ = 0;
  int play_ = 0;
  bool active_ = true;
  bool nested_ = false;
  bool prepared_ = false;
  bool started_ = false;
  bool finished_ = false;
};

/// Changes up to four numbers.
class PropertyTween final : public TweenState {
 public:
  PropertyTween(Node& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to)
      : TweenState(target), get_(std::move(get)), set_(std::move(set)), to_(to) {}

  void Carry() override;

 private:
  void Prepare() override;
  void Show(double time) override;

  std::function<Vec4()> get_;
  std::function<void(Vec4)> set_;
  Vec4 from_{0};
  Vec4 to_;
};

class SequenceState final : public TweenState {
 public:
  using TweenState::TweenState;

  void Insert(double at, const std::shared_ptr<TweenState>& tween);
  void Insert(double at, Action callback);
  void Kill() override;
  void Release() override;
  void Carry() override;

  /// Where the tween appended last begins.
  double lastAppended = 0;

 private:
  struct Entry {
    double at;
    std::shared_ptr<TweenState> tween;
    Action callback;
    bool passed = false;
  };

  void Add(Entry entry, double seconds);
  void Show(double time) override;
  void Restart() override { Rewind(-1); }
  void Rewind(double time);

  /// In order of time.
  std::vector<Entry> entries_;
  double shown_ = -1;
};

}  // namespace velmorra
