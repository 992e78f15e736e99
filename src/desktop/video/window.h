#pragma once

#include "desktop/video/renderer.h"
#include "engine/platform/host.h"

namespace velmorra {

/// The game's resizable window. It opens with the first frame, in the shape of that frame's screen.
class Window {
 public:
  /// Throws `StartupError` when there is no display.
  Window();

  /// A frame that looks like the last one costs no drawing.
  void Show(const DrawList& frame);
  /// Has the next frame drawn whatever it holds, as after a change of size.
  void Invalidate() { shown_.reset(); }
  /// The screen point under a point of the window.
  Vec2 ToScreen(Vec2 windowPoint) const;
  Display GetDisplay() const;
  Renderer& renderer() { return renderer_; }
  /// Whether an event's window is this one: the renderer keeps a hidden window of its own.
  bool Owns(uint32_t windowId) const { return window_ && SDL_GetWindowID(window_.get()) == windowId; }

 private:
  void Reshape(Vec2 screenSize);
  void Open();
  Vec2 Size() const;

  SdlSubsystem video_;
  SdlWindow window_;
  Renderer renderer_;
  Vec2 screen_size_{0};
  std::optional<size_t> shown_;
  bool open_ = false;
};

}  // namespace velmorra
