#pragma once

#include <bitset>

#include "engine/input/pointer.h"

namespace velmorra {

/// `Back` is the device's back key: Esc on a keyboard.
VELMORRA_ENUM(Key, Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Control,
              Shift, Alt);

/// The player's pointer and keys. The host feeds it at any time; the scene hears during the next frame.
class Input {
 public:
  // From the host. Positions are screen points.

  void PointerDown(Vec2 position, PointerButton button = PointerButton::Left);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position, PointerButton button = PointerButton::Left);
  /// Ends a press without a click and lets go of the keys, as when the window loses the focus.
  void Cancel();
  void Wheel(float notches);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void Type(std::string_view utf8);

  // For the game

  /// Only during the frame in which it went down.
  bool WasPressed(Key key) const { return pressed_keys_[static_cast<size_t>(key)]; }
  bool WasPressed(PointerButton button) const { return pressed_button_ == button; }
  bool IsHeld(Key key) const { return held_keys_[static_cast<size_t>(key)]; }
  bool IsHeld(PointerButton button) const { return press_ && press_->button == button; }
  Vec2 PointerPosition() const { return position_; }
  /// This frame's.
  float WheelNotches() const { return wheel_; }
  const std::string& TypedText() const { return typed_; }

  /// While set, it gets the back key and the scene does not.
  Action backKeyTaker;

  /// Hands what was fed since the last frame to the scene.
  void Dispatch();

 private:
  struct Press {
    PointerButton button;
    Vec2 origin;
    Ref<Node> pressed;
    Ref<Node> under;
    Ref<Node> dragged;
    bool drag_offered = false;
  };

  void BeginPress(PointerButton button);
  void MoveTo(Vec2 position);
  void Sweep(Vec2 from, Vec2 to);
  void EndPress(bool mayClick);
  PointerEvent EventAt(Vec2 position) const;

  std::vector<Action> queue_;
  std::optional<Press> press_;
  std::bitset<32> held_keys_;
  std::bitset<32> pressed_keys_;
  std::optional<PointerButton> pressed_button_;
  Vec2 position_{-1};
  float wheel_ = 0;
  std::string typed_;
};

}  // namespace velmorra
