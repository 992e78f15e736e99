#pragma once

#include "engine/scene/node.h"

namespace velmorra {

/// The object itself, or the one a component sits on.
template <class T>
Node& NodeOf(T& subject) {
  if constexpr (std::is_same_v<T, Node>) {
    return subject;
  } else {
    return subject.node();
  }
}

/// Points at an object or component, and turns null when that is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), life_(target ? NodeOf(*target).life() : nullptr) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 protected:
  T* target_ = nullptr;
  std::shared_ptr<Node::Life> life_;
};

/// Points at one use of a pooled object: it turns null when that is put away, even if it is handed out again.
template <class T>
class Lease : private Ref<T> {
 public:
  Lease() = default;
  Lease(T* target) : Ref<T>(target), use_(target ? this->life_->uses : 0) {}

  T* get() const { return Ref<T>::get() && this->life_->uses == use_ ? this->target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  unsigned use_ = 0;
};

}  // namespace velmorra
