#include "engine/ui/survey.h"

#include "engine/draw/placement.h"
#include "engine/input/hit_map.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

constexpr float kFaintest = 0.01f;
/// Where in a button to try, across and down: the middle first, then round it for one that is partly covered.
constexpr float kProbes[] = {0.5f, 0.15f, 0.85f};

/// The part of a local rectangle that the screen's edges and the layers' clips leave.
Rect Seen(const Rect& local, const Placement& placement) {
  return placement.toScreen.Bounds(local).Intersection(placement.clip);
}

std::optional<Vec2> PointOn(const Collider& collider, const Placement& placement, const HitMap& hits) {
  const Rect area = Seen(collider.Bounds(), placement);
  if (area.Empty()) return std::nullopt;
  for (const float down : kProbes) {
    for (const float across : kProbes) {
      const Vec2 point = area.min + area.Size() * Vec2(across, down);
      if (hits.At(point) == &collider) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ReachableButton> ReachableButtons() {
  const HitMap hits;
  std::vector<ReachableButton> reachable;
  VisitPlaced([&](Node& node, const Placement& placement) {
    Button* button = node.Get<Button>();
    if (!button || !button->Responds()) return;
    if (const auto point = PointOn(button->collider(), placement, hits))
      reachable.push_back({button, *point});
  });
  return reachable;
}

std::vector<Label*> LabelsOnScreen() {
  std::vector<Label*> labels;
  VisitPlaced([&](Node& node, const Placement& placement) {
    Label* label = node.Get<Label>();
    if (!label || !label->IsEnabled() || placement.alpha * label->color.a < kFaintest) return;
    if (!Seen(label->Layout().bounds, placement).Empty()) labels.push_back(label);
  });
  return labels;
}

}  // namespace velmorra
