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
/// Each holds its page while it is read: 16 MB at full size, 4 MB when coarse.
constexpr size_t kMostPrefetches = 2;
constexpr size_t kMostCoarsePrefetches = 4;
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

/// The atlas tool writes "name_1x.png" beside each dense page.
std::string FileOf(const Texture& page, bool coarse) {
  return coarse ? page.file.substr(0, page.file.rfind('.')) + "_1x.png" : page.file;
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

bool TextureCache::WantsCoarse(const Texture& texture) const {
  return screen_density_ && *screen_density_ <= 1 && texture.density > 1;
}

void TextureCache::Prefetch(const Texture& texture) {
  if (texture.file.empty() || entries_.contains(texture.id) || prefetched_.contains(&texture)) return;
  const bool coarse = WantsCoarse(texture);
  if (prefetched_.size() >= (coarse ? kMostCoarsePrefetches : kMostPrefetches)) return;
  prefetched_[&texture] = std::async(std::launch::async, TryReadPng, FileOf(texture, coarse));
}

SdlSurface TextureCache::PixelsOf(const Texture& texture, bool coarse) {
  if (auto fetch = prefetched_.extract(&texture)) {
    if (SdlSurface surface = fetch.mapped().get()) return surface;
  }
  return texture.file.empty() ? ViewOf(texture) : ReadPng(FileOf(texture, coarse));
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  const auto [place, isNew] = entries_.try_emplace(texture.id);
  Entry& entry = place->second;
  const bool coarse = WantsCoarse(texture);
  if (isNew || entry.revision != texture.revision || entry.coarse != coarse)
    Upload(texture, coarse, entry.copy);
  entry.coarse = coarse;
  entry.revision = texture.revision;
  entry.lastUsed = frame_;
  entry.area = static_cast<float>(texture.width * texture.height) / (texture.density * texture.density);
  return entry.copy.get();
}

// One a frame, since each takes a good part of one.
void TextureCache::AdoptOnePrefetched() {
  const auto ready = std::ranges::find_if(prefetched_, [](const auto& fetch) {
    return fetch.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (ready != prefetched_.end()) Get(*ready->first);
}

void TextureCache::EndFrame() {
  AdoptOnePrefetched();
  ++frame_;
  if (entries_.empty()) return;
  float area = 0;
  for (const auto& [id, entry] : entries_) area += entry.area;
  const auto oldest =
      std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; });
  const int64_t kept = area > kAreaBudget ? kFramesKeptOverBudget : kFramesKeptUnused;
  if (frame_ - oldest->second.lastUsed > kept) entries_.erase(oldest);
}

void TextureCache::Upload(const Texture& texture, bool coarse, SdlTexture& copy) {
  SdlSurface surface = PixelsOf(texture, coarse);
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
  if (texture.density > 1 && !coarse) AddHalfSizeLevel(*copy);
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
