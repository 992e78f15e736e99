#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// A popup. Its template carries it on the root, beside a `Layer` and, if it closes with an animation, an
/// `Animator` and an `IPopAni`. A popup that overrides `OnShown` or `OnHidden` calls the base first.
class BaseDialog : public Component {
 public:
  /// What the popup manager has added to the depths of its layers; 0 until it is first stacked.
  int Depth = 0;
  /// One-shot hooks for the next time the popup is shown and hidden.
  Action OpenCall;
  Action CloseCall;

  /// Sets the popup up, at every opening.
  virtual void OnInit() = 0;

  /// Switches the popup on. One that is still closing ends that first, so it opens afresh and stays.
  void Show();
  /// Closes the popup, after its close animation if it has one.
  void Close();
  /// While the close animation plays, no press and no back key reaches the popup.
  bool IsClosing() const { return closing_; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void RaiseShield();

  Node* shield_ = nullptr;
  bool closing_ = false;
};

/// A popup that joins the back-key stack.
class BackBaseDialog : public BaseDialog {
 public:
  virtual void BackButtonClick() = 0;
};

}  // namespace velmorra
