/*
 * Lets one input per scene hold the keyboard focus and edits its text from the characters typed
 * each frame. Activating an input focuses it; each update then edits, moves the caret and looks
 * for Enter or a press elsewhere, which end the edit. The stored text stays the real one while the
 * label shows it or its masks, so edits go through SetText to keep the two in step.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace velmorra {
namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr char32_t kSecretMark = U'•';

}  // namespace

void TextInput::Describe(Fields& f) {
  Button::Describe(f);
  f("text", text_)("label", label)("placeholder", placeholder);
  f("maxLength", maxLength)("digitsOnly", digitsOnly)("secret", secret);
}

void TextInput::OnCreate() {
  Button::OnCreate();
  if (!label) label = node().GetInChildren<Label>();
  if (!label) throw ContentError(node().Path() + ": a text input needs a label");
  Show();
}

void TextInput::OnHidden() {
  Button::OnHidden();
  Blur();
}

void TextInput::OnDestroy() {
  if (HasFocus()) focused_ = nullptr;
}

void TextInput::SetText(std::string_view text) {
  text_ = text;
  // Without a label the text is just stored; OnCreate shows it once a label is found.
  if (label) Show();
}

void TextInput::Activate() {
  Focus();
  Button::Activate();
}

void TextInput::Focus() {
  if (HasFocus() || !Responds()) return;
  if (focused_) focused_->EndEdit();
  focused_ = this;

  caret_ = &label->node().AddChild("Caret");
  Sprite& bar = caret_->Add<Sprite>();
  bar.flat = true;
  bar.size = {kCaretWidth, label->fontSize};
  bar.color = label->color;
  bar.depth = label->depth;
  MoveCaret();
}

void TextInput::Blur() {
  if (!HasFocus()) return;
  focused_ = nullptr;
  std::exchange(caret_, nullptr)->Destroy();
}

void TextInput::EndEdit() {
  // Gives up the focus first, so that a listener already finds HasFocus false.
  Blur();
  onEndEdit(text_);
}

void TextInput::OnUpdate() {
  if (HasFocus()) Edit();
  // A listener may have taken the focus away.
  if (!HasFocus()) return;

  MoveCaret();
  if (Engine::Get().input().WasPressed(Key::Enter)) {
    EndEdit();
    onSubmit(text_);
  } else if (PressedElsewhere()) {
    EndEdit();
  }
}

void TextInput::Edit() {
  const Input& input = Engine::Get().input();
  std::u32string characters = DecodeUtf8(text_);
  if (input.WasPressed(Key::Backspace) && !characters.empty()) characters.pop_back();
  for (const char32_t typed : DecodeUtf8(input.TypedText())) {
    const bool allowed = digitsOnly ? typed >= '0' && typed <= '9' : typed >= ' ';
    // The limit counts code points, not bytes. A longer text set from code is kept but cannot
    // grow.
    if (allowed && std::ssize(characters) < maxLength) characters += typed;
  }

  const std::string edited = EncodeUtf8(characters);
  // A backspace and a retyped "b" in one frame leave "ab" unchanged, and no listener runs.
  if (edited == text_) return;
  SetText(edited);
  onChanged(edited);
}

bool TextInput::PressedElsewhere() {
  const Input& input = Engine::Get().input();
  return input.WasPressed(PointerButton::Left) && Collider::At(input.PointerPosition()) != &collider();
}

void TextInput::Show() {
  label->SetText(secret ? EncodeUtf8(std::u32string(DecodeUtf8(text_).size(), kSecretMark)) : text_);
  if (placeholder) placeholder->SetActive(text_.empty());
}

void TextInput::MoveCaret() {
  const Rect box = label->Bounds();
  // An align of 0, 1 or 2 becomes 0, 0.5 or 1: the left edge, middle or right edge.
  const float start = Lerp(box.min.x, box.max.x, static_cast<float>(label->align) / 2);
  const float x = text_.empty() ? start : label->Layout().bounds.max.x + kCaretWidth;
  caret_->localPosition = {x, box.Centre().y, 0};
  caret_->alpha = std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0;
}

}  // namespace velmorra
