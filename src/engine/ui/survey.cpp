#include "engine/ui/survey.h"

#include "engine/draw/camera.h"
#include "engine/draw/layer.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

constexpr float kFaintest = 0.01f;
/// Where in a button to try, across and down: the middle first, then round it for one that is partly covered.
constexpr float kProbes[] = {0.5f, 0.15f, 0.85f};

template <class T>
std::vector<T*> AllLive() {
  std::vector<T*> live;
  for (const Node* root : {&Engine::Get().root(), &Engine::Get().lastingRoot()}) {
    for (T* component : root->GetAllInChildren<T>()) {
      if (component->IsLive()) live.push_back(component);
    }
  }
  return live;
}

/// Empty when no live camera shows the object.
Rect OnScreen(const Node& node, const Rect& local) {
  const Camera* camera = Camera::Of(node);
  return camera && camera->IsLive() ? (camera->WorldToScreenMatrix() * node.WorldMatrix()).Bounds(local)
                                    : Rect{};
}

/// What the screen's edges and the layers above the object leave of a rectangle of the screen.
Rect Clipped(const Node& node, const Rect& rect) {
  Rect seen = rect.Intersection({Vec2(0), Engine::Get().screenSize});
  for (const Node* above = &node; above; above = above->Parent()) {
    const Layer* layer = above->Get<Layer>();
    if (!layer || layer->clipSize == Vec2(0)) continue;
    seen = seen.Intersection(OnScreen(*above, Rect::Around(layer->clipCentre, layer->clipSize)));
  }
  return seen;
}

float Opacity(const Graphic& graphic) {
  float opacity = graphic.color.a;
  for (const Node* above = &graphic.node(); above; above = above->Parent()) opacity *= above->alpha;
  return opacity;
}

std::optional<Vec2> PointOn(Button& button) {
  const Collider& collider = button.collider();
  const Rect area = Clipped(button.node(), OnScreen(button.node(), collider.Bounds()));
  if (!collider.IsLive() || area.Empty()) return std::nullopt;
  for (const float down : kProbes) {
    for (const float across : kProbes) {
      const Vec2 point = area.min + area.Size() * Vec2(across, down);
      if (Collider::At(point) == &collider) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ReachableButton> ReachableButtons() {
  std::vector<ReachableButton> reachable;
  for (Button* button : AllLive<Button>()) {
    if (!button->Responds()) continue;
    if (const auto point = PointOn(*button)) reachable.push_back({button, *point});
  }
  return reachable;
}

std::vector<Label*> LabelsOnScreen() {
  std::vector<Label*> labels = AllLive<Label>();
  std::erase_if(labels, [](const Label* label) {
    return label->Text().empty() || Opacity(*label) < kFaintest ||
           Clipped(label->node(), OnScreen(label->node(), label->Layout().bounds)).Empty();
  });
  return labels;
}

}  // namespace velmorra
