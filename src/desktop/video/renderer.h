#pragma once

#include <span>

#include "desktop/video/texture_cache.h"
#include "engine/draw/draw_list.h"

namespace velmorra {

/// The largest rectangle of the screen's shape in the middle of `available`, on whole pixels.
Rect Letterbox(Vec2 screenSize, Vec2 available);

/// Draws draw lists with the best renderer that SDL has for a window.
class Renderer {
 public:
  /// Throws `StartupError`.
  explicit Renderer(SDL_Window& window);

  /// The window's size in device pixels.
  Vec2 OutputSize() const;
  /// Shows the frame in the window, letterboxed.
  void Present(const DrawList& list);
  /// Returns when the device has drawn all that it was given.
  void Finish();
  /// The frame as a picture of that many pixels; empty when it cannot be drawn.
  Texture Capture(const DrawList& list, Vec2 pixels);
  /// For when the device has lost its textures.
  void ForgetTextures() { textures_.Clear(); }

 private:
  void Draw(const DrawList& list, const Rect& viewport);
  void DrawInSoftware(SDL_Texture& texture, std::span<const DrawList::Vertex> vertices, Vec2 scale);
  void DrawBlendingWhereNeeded(SDL_Texture& texture, std::span<const DrawList::Vertex> vertices,
                               const OpaqueAreas* opaque, Vec2 scale);
  void DrawTriangles(SDL_Texture& texture, std::span<const DrawList::Vertex> vertices);
  void SetDrawColor(Color color);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
};

}  // namespace velmorra
