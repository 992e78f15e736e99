/*
 * Lets a label rise by 50 units and then returns it to the pool.
 */
#include "garden/rows/air_label.h"

#include <fmt/core.h>

#include "core/pool/object_pool.h"
#include "engine/motion/tween.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

constexpr float kRise = 50;
constexpr float kRiseSeconds = 0.8f;

}  // namespace

void Garden_PlantAddAirLabel::Init(std::string_view addAir) {
  Child<Label>("Amount").SetText(fmt::format("+ {}", addAir));
  node().Show();
  // The rise starts from the current position, so the label must be placed before Init.
  tween::LocalMoveY(node(), node().localPosition.y + kRise, kRiseSeconds).OnComplete([this] {
    ObjectPool::Instance->Restore(node());
  });
}

// Stops the rise if the label is hidden early.
void Garden_PlantAddAirLabel::OnHidden() { tween::Kill(node()); }

}  // namespace velmorra
