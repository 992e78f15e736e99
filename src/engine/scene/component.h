#pragma once

#include "engine/base/event.h"
#include "engine/base/per_scene.h"
#include "engine/base/time.h"
#include "engine/data/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmorra {

/// A piece of behaviour on a scene object. It overrides the notices it needs; the others cost nothing.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Lists the fields that a template may set. The whole tree stands by then, so a `Node*` or a pointer to a
  /// component can be a field: the template names the object.
  virtual void Describe(Fields& /*f*/) {}

  Node& node() const { return *node_; }

  /// The component of that type on a descendant; throws `ContentError` when either is missing.
  template <class T = Node>
  T& Child(std::string_view path) const {
    if constexpr (std::is_same_v<T, Node>) {
      return node_->Child(path);
    } else {
      return node_->Child(path).Require<T>();
    }
  }

  /// A disabled component counts as hidden, though its routines go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is shown.
  bool IsLive() const { return enabled_ && node_->IsShown(); }

  /// Runs the routine to its first wait. It stops when the object is hidden; on a hidden one it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Calls `action` after that much game time, also if the object is hidden by then.
  void Invoke(double seconds, Action action);
  void CancelInvokes();

 protected:
  /// Once, when the object is made, shown or not. A parent hears before its children.
  virtual void OnCreate() {}
  /// Once, before its first frame on show.
  virtual void OnStart() {}
  virtual void OnShown() {}
  /// Not sent when the scene unloads.
  virtual void OnHidden() {}
  /// The application goes away or comes back. Live components only.
  virtual void OnPause(bool /*paused*/) {}
  /// The application ends. Every component hears, hidden or not.
  virtual void OnQuit() {}
  /// Before the object is freed; all of the scene still stands.
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class Node;
  friend class Scheduler;

  enum Tick { kUpdate, kFixedUpdate, kLateUpdate, kTickCount };

  // A component that does not override one of these is taken off its list the first time it is called.
  virtual void OnUpdate() { ticks_[kUpdate].wanted = false; }
  virtual void OnFixedUpdate() { ticks_[kFixedUpdate].wanted = false; }
  virtual void OnLateUpdate() { ticks_[kLateUpdate].wanted = false; }

  void Create();
  void SendNotice();

  struct TickSlot {
    bool wanted = true;
    bool listed = false;
  };

  Node* node_ = nullptr;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::array<TickSlot, kTickCount> ticks_;
  unsigned invoke_round_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool ready_ = false;
  bool started_ = false;
  bool told_shown_ = false;
};

/// The name of an object, sought below the owner, then below each of its ancestors; "." is the owner itself.
void Transfer(Fields& f, Node*& node);

template <std::derived_from<Component> T>
void Transfer(Fields& f, T*& component) {
  Node* node = nullptr;
  Transfer(f, node);
  component = node ? node->Get<T>() : nullptr;
  if (node && !component) f.Fail("\"" + node->name + "\" lacks the component that this field needs");
}

}  // namespace velmorra
