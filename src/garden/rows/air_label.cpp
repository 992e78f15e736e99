#include "garden/rows/air_label.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/pool/object_pool.h"
#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/tweeners.h"

namespace velmorra {
namespace {

constexpr float kRise = 50;
constexpr float kRiseSeconds = 0.8f;

}  // namespace

void Garden_PlantAddAirLabel::Init(std::string_view addAir, float untilNext) {
  const float seconds = std::min(kRiseSeconds, untilNext);
  Child<Label>("Amount").SetText(fmt::format("+ {}", addAir));
  Child<TweenAlpha>("Amount").duration = seconds;
  node().Show();
  tween::LocalMoveY(node(), node().localPosition.y + kRise, seconds).OnComplete([this] {
    ObjectPool::Instance->Restore(node());
  });
}

void Garden_PlantAddAirLabel::OnHidden() { tween::Kill(node()); }

}  // namespace velmorra
