#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"

namespace velmorra {

class Component;

/// An object of the scene: a named place in the tree, with the components that give it behaviour.
/// y points up, turns are counter-clockwise degrees, and a smaller z is nearer. Depths simply add up:
/// no scale or turn touches z.
class Node {
 public:
  explicit Node(std::string name);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  Vec3 localPosition{0};
  /// About the view axis.
  float localRotation = 0;
  /// About the x and y axes, seen head-on: it foreshortens, and half a turn mirrors.
  Vec2 localTilt{0};
  Vec3 localScale{1};
  /// Scales how this object and all below it are drawn, but not where they are or can be pressed.
  float drawScale = 1;
  /// Fades this object and all below it.
  float alpha = 1;

  // Space

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  void SetZ(float world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  void SetScale(float uniform) { localScale = Vec3(uniform); }
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const;
  Vec3 ToLocal(Vec3 world) const;

  // Tree

  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string childName);
  /// Keeps the world position, and the local turn and scale. Null stands for the scene's root.
  void SetParent(Node* parent);
  bool IsWithin(const Node& ancestor) const;
  /// The nearest descendant of that name. "Row/Price" finds a "Price" somewhere below a "Row".
  Node* Find(std::string_view path) const;
  /// Like `Find`, but a missing one throws `ContentError`.
  Node& Child(std::string_view path) const;
  /// The names from the root down, for messages.
  std::string Path() const;
  /// Hides the object now and frees it when the frame ends.
  void Destroy();

  // Showing

  /// The object's own switch.
  bool IsActive() const { return active_; }
  /// Whether it and all its ancestors are switched on.
  bool IsShown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Adds a component, which gets its creation and shown notices at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// Like `Get` for a final class, and much cheaper: for walks over the whole scene.
  template <class T>
  requires std::is_final_v<T> T* GetExactly() const {
    for (const auto& component : components_) {
      if (IsOfType(*component, typeid(T))) return static_cast<T*>(component.get());
    }
    return nullptr;
  }

  /// Like `Get`, but a missing one throws `ContentError`.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }

  /// The first on this object or below it, hidden or not.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : children_) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  /// All on this object and below it, hidden or not, in tree order.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : ComponentsBelow()) {
      if (auto* match = dynamic_cast<T*>(component)) all.push_back(match);
    }
    return all;
  }

  /// The first on this object or above it.
  template <class T>
  T* GetInParents() const {
    for (const Node* node = this; node; node = node->parent_) {
      if (T* found = node->Get<T>()) return found;
    }
    return nullptr;
  }

  /// What outlives the object, so that references to it can tell. See `Ref` and `Lease`.
  struct Life {
    bool alive = true;
    /// Counts the times the object was switched off.
    unsigned uses = 0;
    /// Tweens that run with the object as their target.
    int tweens = 0;
  };
  const std::shared_ptr<Life>& life() const { return life_; }

 private:
  friend class Engine;
  friend class Scheduler;
  friend class Template;

  static bool IsOfType(const Component& component, const std::type_info& type);
  Component& Attach(std::unique_ptr<Component> component);
  Component& AttachSilently(std::unique_ptr<Component> component);
  std::vector<Component*> ComponentsBelow() const;
  std::unique_ptr<Node> Detach();
  Node* FindByName(std::string_view childName) const;
  void Awaken();
  void Refresh();
  void UpdateShown();
  void SendNotices();
  void Retire();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
  bool active_ = true;
  bool shown_ = false;
  bool is_root_ = false;
};

}  // namespace velmorra
