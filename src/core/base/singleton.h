#pragma once

#include "core/base/debug.h"
#include "engine/engine.h"
#include "engine/scene/component.h"

namespace velmorra {

/// A class's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// A component of which a scene has one, found or made on first use: `SoundManager::Instance->...`.
template <class T>
class Singleton : public Component {
 public:
  /// Reads like the plain `Instance` pointer of the other managers, and is never null.
  struct Handle {
    T* operator->() const { return &**this; }
    T& operator*() const { return instance ? *instance : FindOrCreate(); }
    operator T*() const { return &**this; }
  };
  static constexpr Handle Instance{};

  ~Singleton() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static T& FindOrCreate() {
    Node& root = Engine::Get().root();
    for (T* found : root.GetAllInChildren<T>()) {
      if (found->node().IsActive()) return *(instance = found);
    }
    return *(instance = &root.AddChild(TypeName(typeid(T))).template Add<T>());
  }

  static inline T* instance = nullptr;
};

/// A single component that outlives scenes when it is made on first use. Once it is destroyed, the running
/// engine gets no other.
template <class T>
class PersistentSingleton : public Component {
 public:
  static T* Instance() {
    const std::string name = TypeName(typeid(T));
    if (applicationIsQuitting()) {
      Debug::LogWarning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
          "null.",
          name);
      return nullptr;
    }
    if (_instance) return _instance;

    const std::vector<T*> found = Engine::Get().root().GetAllInChildren<T>();
    if (found.empty()) {
      _instance = &Engine::Get().lastingRoot().AddChild("(singleton) " + name).template Add<T>();
      Debug::Log("[Singleton] An instance of {} is needed, so '{}' was created.", name,
                 _instance->node().name);
      return _instance;
    }
    _instance = found.front();
    if (found.size() > 1) {
      Debug::LogError(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
          "the scene might fix it.");
    } else {
      Debug::Log("[Singleton] Using instance already created: {}", _instance->node().name);
    }
    return _instance;
  }

  ~PersistentSingleton() override {
    if (_instance == this) _instance = nullptr;
  }

 protected:
  void OnDestroy() override { ended_in_ = &Engine::Get().lastingRoot(); }

 private:
  static bool applicationIsQuitting() { return ended_in_.get() != nullptr; }

  static inline T* _instance = nullptr;
  /// Turns null with the engine whose instance was destroyed, so that the next game starts afresh.
  static inline Ref<Node> ended_in_;
};

}  // namespace velmorra
