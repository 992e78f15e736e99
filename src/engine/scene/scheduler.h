#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The lists behind a frame: who starts, who updates, which routines and delayed calls wait, what is freed.
/// Whatever joins a list while it is being run waits for the next run.
class Scheduler {
 public:
  /// For a component that has just become live.
  void Enlist(Component& component);
  void Add(std::shared_ptr<RoutineState> routine) { routines_.push_back(std::move(routine)); }
  void Delay(Component& owner, double seconds, Action action);
  void FreeLater(Node& node) { doomed_.push_back(&node); }

  void RunStarts();
  void RunFixedStep();
  void RunUpdates() { RunTick(Component::kUpdate, &Component::OnUpdate); }
  void RunDelayedCalls();
  void RunRoutines();
  void RunLateUpdates() { RunTick(Component::kLateUpdate, &Component::OnLateUpdate); }
  void EndFrame();

  /// Frees the destroyed objects; with `scene`, that whole tree too.
  void FreeDestroyed(Node* scene = nullptr);

 private:
  struct DelayedCall {
    double due;
    int64_t frame;
    Ref<Component> owner;
    unsigned round;
    Action action;
  };

  void RunTick(Component::Tick tick, void (Component::*notice)());
  void ResumeWaiting(Wait::Kind kind);

  std::vector<Component*> starting_;
  std::array<std::vector<Component*>, Component::kTickCount> ticking_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  /// In order of time.
  std::vector<DelayedCall> calls_;
  std::vector<Node*> doomed_;
};

}  // namespace velmorra
