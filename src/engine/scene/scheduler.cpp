/*
 * Keeps the work lists of a frame and runs them on request. The lists of components and doomed
 * nodes hold plain pointers, so FreeDestroyed clears dead components out of them before any node
 * is freed. Loops go by index because the code they call may add entries and move the storage.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/routine_state.h"

namespace velmorra {

void Scheduler::Enlist(Component& component) {
  if (!component.started_) starting_.push_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    Component::TickSlot& slot = component.ticks_[tick];
    // The listed flag keeps a component from being ticked twice when it is hidden and shown again
    // before the list is next swept.
    if (slot.wanted && !std::exchange(slot.listed, true)) ticking_[tick].push_back(&component);
  }
}

void Scheduler::Delay(Component& owner, double seconds, Action action) {
  const double due = Time::Now() + std::max(seconds, 0.0) - Time::kTolerance;
  // Keeps calls_ sorted by due time, with equal times in the order they were made. The owner's
  // current round is stored, and a call whose round no longer matches is dropped.
  calls_.insert(std::ranges::upper_bound(calls_, due, {}, &DelayedCall::due),
                {due, Time::Frame(), &owner, owner.invoke_round_, std::move(action)});
}

void Scheduler::RunStarts() {
  // By index: what a start shows starts in the same frame.
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component& component = *starting_[i];
    if (component.IsLive() && !std::exchange(component.started_, true)) component.OnStart();
  }
  starting_.clear();
}

void Scheduler::RunTick(Component::Tick tick, void (Component::*notice)()) {
  std::vector<Component*>& list = ticking_[tick];
  // The count is taken beforehand, so a component that joins during the run waits for the next
  // one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    if (list[i]->started_ && list[i]->IsLive()) (list[i]->*notice)();
  }
  std::erase_if(list, [tick](Component* component) {
    Component::TickSlot& slot = component->ticks_[tick];
    // Clearing the flag along with the entry lets Enlist add the component again later.
    slot.listed = slot.wanted && component->IsLive();
    return !slot.listed;
  });
}

void Scheduler::RunFixedStep() {
  RunTick(Component::kFixedUpdate, &Component::OnFixedUpdate);
  ResumeWaiting(Wait::Kind::FixedStep);
}

void Scheduler::RunDelayedCalls() {
  // Calls made in this frame sort behind all that are due from earlier ones.
  while (!calls_.empty() && calls_.front().due <= Time::Now() && calls_.front().frame != Time::Frame()) {
    // Taken off the list before it runs, as the action may add calls and shift the rest.
    const DelayedCall call = std::move(calls_.front());
    calls_.erase(calls_.begin());
    if (call.owner && call.owner->invoke_round_ == call.round) call.action();
  }
}

void Scheduler::RunRoutines() {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->IsDue()) routines_[i]->Resume();
  }
}

void Scheduler::ResumeWaiting(Wait::Kind kind) {
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->WaitsFor(kind)) routines_[i]->Resume();
  }
}

void Scheduler::EndFrame() {
  ResumeWaiting(Wait::Kind::EndOfFrame);
  std::erase_if(routines_, [](const auto& routine) { return !routine->IsRunning(); });
  if (!doomed_.empty()) FreeDestroyed();
}

void Scheduler::FreeDestroyed(Node* scene) {
  // The scene is only retired here; just the nodes in doomed_ are detached and freed.
  if (scene) scene->Retire();
  // Again, for whatever was put below them since; by index, since that may destroy more.
  for (size_t i = 0; i < doomed_.size(); ++i) doomed_[i]->Retire();

  const auto is_dead = [](const Component* component) { return !component->node().life()->alive; };
  std::erase_if(starting_, is_dead);
  for (auto& list : ticking_) std::erase_if(list, is_dead);
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });

  // All are detached before any is freed: one may be another's ancestor.
  std::vector<std::unique_ptr<Node>> detached;
  for (Node* node : std::exchange(doomed_, {})) detached.push_back(node->Detach());
}

}  // namespace velmorra
