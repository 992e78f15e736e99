#pragma once

#include <future>
#include <unordered_map>

#include "desktop/video/sdl.h"
#include "engine/draw/picture.h"

namespace velmorra {

/// The renderer's copies of the textures in use: made when first drawn, dropped when long unused or
/// crowded out by newer ones.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer);

  /// False for a renderer that cannot blend premultiplied colours, whose copies have straight alpha.
  bool IsPremultiplied() const { return premultiplied_; }
  /// Starts to read a page that `Get` will need, on a thread of its own: a new screen needs several at once.
  void Prefetch(const Texture& texture);
  /// Null when the texture cannot be had, which is logged once.
  SDL_Texture* Get(const Texture& texture);
  /// Pixels to a UI unit on the screen. Up to 1, a dense page is drawn from its coarse copy, which takes a
  /// quarter of the time and memory.
  void SetScreenDensity(float density) { screen_density_ = density; }
  void EndFrame();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    SdlTexture copy;
    unsigned revision = 0;
    bool coarse = false;
    int64_t lastUsed = 0;
    /// In square UI units.
    float area = 0;
  };

  bool WantsCoarse(const Texture& texture) const;
  SdlSurface PixelsOf(const Texture& texture, bool coarse);
  void Upload(const Texture& texture, bool coarse, SdlTexture& copy);
  void AdoptOnePrefetched();
  void AddHalfSizeLevel(SDL_Texture& copy);

  SDL_Renderer& renderer_;
  bool premultiplied_;
  std::unordered_map<uint64_t, Entry> entries_;
  /// By atlas page; those live as long as the process.
  std::unordered_map<const Texture*, std::future<SdlSurface>> prefetched_;
  std::optional<float> screen_density_;
  int64_t frame_ = 0;
};

}  // namespace velmorra
