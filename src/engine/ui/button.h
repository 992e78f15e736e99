#pragma once

#include "engine/input/pointer.h"
#include "engine/motion/tween.h"

namespace velmorra {

struct Picture;

/// Makes its object clickable. Unless the object has a `Collider`, it adds one that fits the object's widget.
/// A button that is disabled, or not interactable, still swallows the press.
///
///     "Sprite": {"picture": "ui/button_green", "size": [280, 92]},
///     "Button": {"disabledPicture": "ui/button_grey"}
class Button : public Component, public PointerTarget {
 public:
  void Describe(Fields& f) override;

  /// Switched off, the button turns grey and does not react. `SetEnabled` does the same without the grey.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }
  /// Whether a click would run it.
  bool Responds() const { return interactable_ && IsLive(); }
  Collider& collider();

  /// Enables or disables every button on and below an object.
  static void SetAllEnabled(Node& root, bool enabled);

  Event<> onClick;
  /// Its size while it is held down. The object's own scale is left to tweens and animators.
  float pressedScale = 0.92f;
  /// Replaces the sprite's picture while the button is grey; without one, its graphics are darkened.
  const Picture* disabledPicture = nullptr;

 protected:
  void OnCreate() override;
  void OnHidden() override;
  /// What a click does.
  virtual void Activate() { onClick(); }

 private:
  void OnPress(const PointerEvent& event) override;
  void OnExit(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

  void Squash(float scale, float seconds, Ease ease);
  Routine SquashRoutine(float scale, float seconds, Ease ease);
  void TurnGrey();

  RoutineHandle squash_;
  /// What gives a grey button its colours back.
  Event<> restore_;
  bool interactable_ = true;
};

/// Binds the button at `path` below the owner's object, or on that object itself when the path is ".":
///
///     OnClick(*this, "Close", [this] { Close(); });
Button& OnClick(Component& owner, std::string_view path, Action action);

}  // namespace velmorra
