#pragma once

#include <span>
#include <unordered_map>
#include <unordered_set>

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
  /// The frame as a picture of that many pixels; empty when it cannot be drawn. As shown, it leaves out the
  /// panels that the window's frame would, as they wait for their pages; otherwise it waits for them.
  Texture Capture(const DrawList& list, Vec2 pixels, bool asShown = false);
  /// For when the device has lost its textures.
  void ForgetTextures() { textures_.Clear(); }

 private:
  /// How long a panel that has come on show has been waiting for its pages.
  struct Showing {
    int64_t since = 0;
    int64_t seen = 0;
    bool revealed = false;
  };

  /// The panels of the list that are left out of this frame, as their pages are still being read.
  std::unordered_set<uint64_t> HeldBack(const DrawList& list);
  void Draw(const DrawList& list, const Rect& viewport, bool holdingBack);
  void DrawInSoftware(SDL_Texture& texture, std::span<const DrawList::Vertex> vertices, Vec2 scale);
  void DrawBlendingWhereNeeded(SDL_Texture& texture, std::span<const DrawList::Vertex> vertices,
                               const OpaqueAreas* opaque, Vec2 scale);
  void DrawTriangles(SDL_Texture& texture, std::span<const DrawList::Vertex> vertices);
  void SetDrawColor(Color color);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  std::unordered_map<uint64_t, Showing> showing_;
  int64_t frames_ = 0;
};

}  // namespace velmorra
