#pragma once

#include "engine/ui/button.h"

namespace velmorra {

/// A button that is on or off. It shows `onMark` while it is on and `offMark` while it is off.
///
///     "Sprite": {"picture": "ui/check_box"}, "Toggle": {"isOn": true, "onMark": "Mark"},
///     "children": [{"name": "Mark", "Sprite": {"picture": "ui/check_mark"}}]
class Toggle : public Button {
 public:
  void Describe(Fields& f) override;

  bool IsOn() const { return on_; }
  /// Tells no one.
  void SetOn(bool on);

  /// The player switched it; `onClick` follows.
  Event<bool> onChanged;
  Node* onMark = nullptr;
  Node* offMark = nullptr;

 private:
  void OnCreate() override;
  void Activate() override;

  bool on_ = false;
};

}  // namespace velmorra
