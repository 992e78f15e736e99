#pragma once

#include "engine/ui/button.h"

namespace velmorra {

class Label;

/// One line of text that the player types after clicking it. Enter submits; a press elsewhere ends the
/// typing.
///
///     "Sprite": {"picture": "ui/well", "size": [240, 56]},
///     "TextInput": {"label": "Text", "digitsOnly": true, "maxLength": 4},
///     "children": [{"name": "Text", "Label": {"size": [210, 40]}}]
class TextInput : public Button {
 public:
  TextInput() { pressedScale = 1; }
  void Describe(Fields& f) override;

  const std::string& Text() const { return text_; }
  /// Tells no one.
  void SetText(std::string_view text);

  void Focus();
  bool HasFocus() const { return focused_ == this; }
  /// Whether any input takes the keys now.
  static bool AnyHasFocus() { return focused_ != nullptr; }

  /// After each edit by the player.
  Event<const std::string&> onChanged;
  /// The player pressed Enter.
  Event<const std::string&> onSubmit;
  /// The typing ended, by Enter or by a press elsewhere.
  Event<const std::string&> onEndEdit;

  /// The first label on or below the object, unless set.
  Label* label = nullptr;
  /// Shown while the text is empty.
  Node* placeholder = nullptr;
  /// In characters.
  int maxLength = 64;
  bool digitsOnly = false;
  /// Shows a dot for each character.
  bool secret = false;

 private:
  void OnCreate() override;
  void OnHidden() override;
  void OnDestroy() override;
  void OnUpdate() override;
  void Activate() override;

  void Edit();
  void Blur();
  void EndEdit();
  bool PressedElsewhere();
  void Show();
  void MoveCaret();

  static inline TextInput*& focused_ = PerScene<TextInput*>();
  std::string text_;
  Node* caret_ = nullptr;
};

}  // namespace velmorra
