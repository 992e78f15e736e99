#include "desktop/video/texture_cache.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>

#include "desktop/video/png.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace velmorra {
namespace {

constexpr int64_t kFramesKeptUnused = 20 * Time::kFramesPerSecond;
/// In square UI units: all that a stage and its popups need, or 32 MB on a screen that is not dense. Beyond
/// it, copies go as soon as they have been unused for a moment.
constexpr float kAreaBudget = 8 << 20;
constexpr int64_t kFramesKeptOverBudget = Time::kFramesPerSecond / 2;
/// Each holds a whole page, 16 MB, while it is read.
constexpr size_t kMostPrefetches = 2;
/// Keeps to the full size until the half size would hardly be stretched.
constexpr float kSharpnessBias = -0.4f;

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool HasSize(SDL_Texture* copy, const SDL_Surface& surface) {
  int width = 0, height = 0;
  return copy && SDL_QueryTexture(copy, nullptr, nullptr, &width, &height) == 0 && width == surface.w &&
         height == surface.h;
}

SdlSurface Halved(SDL_Surface& surface) {
  SdlSurface half(SDL_CreateRGBSurfaceWithFormat(0, (surface.w + 1) / 2, (surface.h + 1) / 2, 32,
                                                 SDL_PIXELFORMAT_RGBA32));
  if (half) SDL_SoftStretchLinear(&surface, nullptr, half.get(), nullptr);
  return half;
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer)
    : renderer_(renderer), premultiplied_(SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlend()) == 0) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  // Left to the first picture, this would run on several threads at once.
  IMG_Init(IMG_INIT_PNG);
}

bool TextureCache::WantsHalved(const Texture& texture) const {
  return screen_density_ && texture.density >= 2 * std::max(*screen_density_, 1.f);
}

void TextureCache::Prefetch(const Texture& texture) {
  if (texture.file.empty() || entries_.contains(texture.id) || prefetched_.contains(texture.id)) return;
  if (prefetched_.size() == kMostPrefetches) return;
  prefetched_[texture.id] = std::async([file = texture.file, halved = WantsHalved(texture)] {
    SdlSurface surface = TryReadPng(file);
    return surface && halved ? Halved(*surface) : std::move(surface);
  });
}

SdlSurface TextureCache::PixelsOf(const Texture& texture, bool halved) {
  if (auto fetch = prefetched_.extract(texture.id)) {
    if (SdlSurface surface = fetch.mapped().get()) return surface;
  }
  SdlSurface surface = texture.file.empty() ? ViewOf(texture) : ReadPng(texture.file);
  return surface && halved ? Halved(*surface) : std::move(surface);
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  const auto [place, isNew] = entries_.try_emplace(texture.id);
  Entry& entry = place->second;
  const bool halved = WantsHalved(texture);
  if (isNew || entry.revision != texture.revision || entry.halved != halved)
    Upload(texture, halved, entry.copy);
  entry.halved = halved;
  entry.revision = texture.revision;
  entry.lastUsed = frame_;
  entry.area = static_cast<float>(texture.width * texture.height) / (texture.density * texture.density);
  return entry.copy.get();
}

void TextureCache::EndFrame() {
  ++frame_;
  if (entries_.empty()) return;
  float area = 0;
  for (const auto& [id, entry] : entries_) area += entry.area;
  const auto oldest =
      std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
  const int64_t kept = area > kAreaBudget ? kFramesKeptOverBudget : kFramesKeptUnused;
  if (frame_ - oldest->second.lastUsed > kept) entries_.erase(oldest);
}

void TextureCache::Upload(const Texture& texture, bool halved, SdlTexture& copy) {
  SdlSurface surface = PixelsOf(texture, halved);
  if (surface && !premultiplied_) surface = Unpremultiplied(*surface);
  if (!surface) return copy.reset();

  if (!HasSize(copy.get(), *surface)) {
    copy.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface->w,
                                 surface->h));
    if (!copy) return Log::Error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    if (premultiplied_) SDL_SetTextureBlendMode(copy.get(), PremultipliedBlend());
  }
  SDL_UpdateTexture(copy.get(), nullptr, surface->pixels, surface->pitch);
  if (!texture.file.empty() && !halved) AddHalfSizeLevel(*copy);
}

// Atlases are drawn for dense screens and would shimmer in a small window. SDL knows no mipmaps, so this asks
// OpenGL, where that is what SDL draws with. A second level would bleed across the gaps between sprites.
void TextureCache::AddHalfSizeLevel(SDL_Texture& copy) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer_, &info) != 0 || std::string_view(info.name) != "opengl") return;
  if (SDL_GL_BindTexture(&copy, nullptr, nullptr) != 0) return;
  if (SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
    const auto set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpnessBias);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    GlFunction<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
  }
  SDL_GL_UnbindTexture(&copy);
}

}  // namespace velmorra
