/*
 * Answers the pointer by squashing the object's drawn scale and letting it spring back, and runs
 * the click only while the button responds. Turning grey overrides fields of the graphics below
 * and leaves the undoing of each in one event, which fires when the button becomes interactable
 * again.
 */
#include "engine/ui/button.h"

#include "engine/draw/sprite.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.22f;
constexpr Color kDarkened{0.6f, 0.6f, 0.6f, 1};
constexpr Color kGreyOutline = Color::Hex(0x625a75);

/// Sets a field of a graphic until `restore` fires. What the game has put there meanwhile stays.
template <class G, class Owner, class T>
void Override(G& graphic, T Owner::*field, T value, Event<>& restore) {
  // The old value is captured before the field is set below. The reference is tested on firing
  // because the graphic may be gone by then.
  restore.Add(nullptr, [ref = Ref<G>(&graphic), field, value, before = graphic.*field] {
    if (ref && (*ref).*field == value) (*ref).*field = before;
  });
  graphic.*field = value;
}

}  // namespace

void Button::Describe(Fields& f) { f("pressedScale", pressedScale)("disabledPicture", disabledPicture); }

// Called for its side effect: an object without a collider gets one.
void Button::OnCreate() { collider(); }

Collider& Button::collider() {
  Collider* own = node().Get<Collider>();
  return own ? *own : node().Add<Collider>();
}

void Button::SetInteractable(bool interactable) {
  // Without this, switching off twice would note the grey itself as the value to go back to.
  if (interactable == interactable_) return;
  interactable_ = interactable;
  if (interactable) {
    restore_.FireOnce();
  } else {
    TurnGrey();
  }
}

void Button::TurnGrey() {
  Sprite* sprite = node().Get<Sprite>();
  if (sprite && disabledPicture) {
    Override(*sprite, &Sprite::picture, disabledPicture, restore_);
    for (Label* label : node().GetAllInChildren<Label>()) {
      Override(*label, &Label::outlineColor, kGreyOutline, restore_);
    }
    return;
  }
  for (Graphic* graphic : node().GetAllInChildren<Graphic>()) {
    // The factor has an alpha of 1, so a half transparent graphic stays half transparent.
    Override(*graphic, &Graphic::color, graphic->color * kDarkened, restore_);
  }
}

void Button::SetAllEnabled(Node& root, bool enabled) {
  for (Button* button : root.GetAllInChildren<Button>()) button->SetEnabled(enabled);
}

void Button::OnPress(const PointerEvent& event) {
  if (Responds() && event.button == PointerButton::Left) Squash(pressedScale, kPressSeconds, Ease::OutQuad);
}

// Not tied to Responds: a button that is switched off while held must still grow back.
void Button::OnExit(const PointerEvent& /*event*/) { Squash(1, kReleaseSeconds, Ease::OutBack); }

void Button::OnRelease(const PointerEvent& /*event*/) { Squash(1, kReleaseSeconds, Ease::OutBack); }

void Button::OnClick(const PointerEvent& /*event*/) {
  if (Responds()) Activate();
}

void Button::OnHidden() {
  squash_.Stop();
  // The routine stops wherever it is, so the scale is reset by hand; otherwise the button would
  // come back squashed.
  node().drawScale = 1;
}

void Button::Squash(float scale, float seconds, Ease ease) {
  squash_.Stop();
  // A pointer that leaves without having pressed finds the scale at 1 already, and no routine
  // starts.
  if (node().drawScale != scale) squash_ = StartRoutine(SquashRoutine(scale, seconds, ease));
}

// Not a tween, which would stop half way when the game kills the object's tweens.
Routine Button::SquashRoutine(float scale, float seconds, Ease ease) {
  const float from = node().drawScale;
  for (double time = Time::kFrameSeconds; time < seconds; time += Time::kFrameSeconds) {
    node().drawScale = Lerp(from, scale, Eased(ease, static_cast<float>(time / seconds)));
    co_await RealSeconds(0);
  }
  // The loop ends short of the full time, so the exact scale is set here.
  node().drawScale = scale;
}

Button& OnClick(Component& owner, std::string_view path, Action action) {
  Button& button = path == "." ? owner.node().Require<Button>() : owner.Child<Button>(path);
  button.onClick.Add(&owner, std::move(action));
  return button;
}

}  // namespace velmorra
