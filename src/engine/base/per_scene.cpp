#include "engine/base/per_scene.h"

#include <vector>

namespace velmorra {
namespace {

// Never freed: the statics that it keeps may be used by other statics' destructors.
std::vector<std::function<void()>>& Resets() {
  static auto& resets = *new std::vector<std::function<void()>>;
  return resets;
}

}  // namespace

void AtEverySceneUnload(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetSceneStatics() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace velmorra
