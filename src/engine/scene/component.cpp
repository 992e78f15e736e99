/*
 * Tells a component when it becomes shown or hidden, keeps its routines and finds the objects its
 * fields name. SendNotice compares the present state with the last one told, so repeated calls
 * send nothing new.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/routine_state.h"
#include "engine/scene/scheduler.h"

namespace velmorra {

Component::~Component() { StopAllRoutines(); }

void Component::Create() {
  if (!node_->life()->alive) return;
  created_ = true;
  OnCreate();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SendNotice();
}

void Component::SendNotice() {
  const bool live = IsLive();
  if (!ready_ || live == told_shown_) return;
  // Recorded before the call, so that an OnShown that disables the component is followed by
  // OnHidden.
  told_shown_ = live;
  if (live) {
    Engine::Get().scheduler().Enlist(*this);
    OnShown();
  } else {
    OnHidden();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->IsShown()) return {};
  std::erase_if(routines_, [](const auto& state) { return !state->IsRunning(); });
  const auto state = std::make_shared<RoutineState>(std::move(routine));
  routines_.push_back(state);
  Engine::Get().scheduler().Add(state);
  // The routine is listed by now, so StopAllRoutines reaches it even from its first step.
  state->Resume();
  return RoutineHandle(state);
}

void Component::StopAllRoutines() {
  if (routines_.empty()) return;
  for (const auto& state : std::exchange(routines_, {})) state->Stop();
}

void Component::Invoke(double seconds, Action action) {
  Engine::Get().scheduler().Delay(*this, seconds, std::move(action));
}

void Component::CancelInvokes() { ++invoke_round_; }

void Transfer(Fields& f, Node*& node) {
  std::string path;
  f.Value(path);
  node = path == "." ? f.Owner() : nullptr;
  if (node || path.empty()) return;
  // The nearest scope wins: first whatever lies below the owner, then the owner's own name, then
  // the same for its parent and so on up.
  for (Node* scope = f.Owner(); scope && !node; scope = scope->Parent()) {
    node = scope->Find(path);
    if (!node && scope->name == path) node = scope;
  }
  if (!node) f.Fail("no object \"" + path + "\"");
}

}  // namespace velmorra
