/*
 * Keeps the overlays on show in one list for the scene. The first to appear stops game time and
 * the last to go starts it again and gives back the back key; between them, the newest one takes
 * that key.
 */
#include "desktop/stand_ins/overlay.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/template.h"

namespace velmorra {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void Overlay::OnShown() {
  // Only the first overlay saves the scale. A second would save the 0 set by the first, and time
  // would not start again.
  if (open_.empty()) game_scale_ = std::exchange(Time::scale, 0);
  open_.push_back(this);
  // The top overlay is looked up at each press, so closing one hands the key to the one beneath.
  Engine::Get().input().backKeyTaker = [] { open_.back()->OnBack(); };

  node().alpha = 0;
  tween::FadeTo(node(), 1, kFadeSeconds).SetUnscaled();
}

void Overlay::OnHidden() {
  tween::KillBelow(node());
  std::erase(open_, this);
  if (!open_.empty()) return;
  Engine::Get().input().backKeyTaker = nullptr;
  // A scale that the game has set meanwhile holds.
  if (Time::scale == 0) Time::scale = game_scale_;
}

void Overlay::OnDestroy() {
  // An overlay destroyed while on show would otherwise leave a dangling pointer in the list and
  // game time at 0.
  if (std::ranges::count(open_, this) > 0) Overlay::OnHidden();
}

Node& MakeCard(std::string_view name) {
  Node& canvas = Engine::Get().root().Child("StandInCanvas");
  return Template::Load("UI/StandIns/" + std::string(name)).InstantiateHidden(&canvas);
}

}  // namespace velmorra
