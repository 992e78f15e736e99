#pragma once

#include <functional>
#include <memory>

namespace velmorra {

/// Registers work for every scene unload. Call it once per purpose: registrations last for the process.
void AtEverySceneUnload(std::function<void()> reset);
void ResetSceneStatics();

/// Storage for a static that goes back to `initial` when the scene unloads:
///
///     static inline MatchManager*& Instance = PerScene<MatchManager*>();
///     static inline int& m_Count = PerScene(0);
template <class T>
T& PerScene(T initial = T()) {
  auto value = std::make_shared<T>(initial);
  AtEverySceneUnload([value, initial] { *value = initial; });
  return *value;
}

}  // namespace velmorra
