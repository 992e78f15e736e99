#include "desktop/video/png.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "engine/base/log.h"
#include "engine/data/resources.h"

namespace velmorra {

SdlSurface TryReadPng(const std::string& resource) {
  const auto file = Resources::Locate(resource);
  SdlSurface surface(file ? IMG_Load(file->c_str()) : nullptr);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!file) SDL_SetError("no such file");
  return surface;
}

SdlSurface ReadPng(const std::string& resource) {
  SdlSurface surface = TryReadPng(resource);
  if (!surface) Log::Error(fmt::format("Cannot read {}: {}", resource, SDL_GetError()));
  return surface;
}

bool WritePng(const Texture& picture, const std::string& file) {
  const SdlSurface view = ViewOf(picture);
  const SdlSurface straight = view ? Unpremultiplied(*view) : nullptr;
  if (straight && IMG_SavePNG(straight.get(), file.c_str()) == 0) return true;
  Log::Warning(fmt::format("Cannot write {}: {}", file, view ? SDL_GetError() : "the picture is empty"));
  return false;
}

SdlSurface ViewOf(const Texture& texture) {
  const int pitch = texture.width * 4;
  if (texture.pixels.empty() || std::ssize(texture.pixels) < pitch * texture.height) return nullptr;
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels.data()),
                                                       texture.width, texture.height, 32, pitch,
                                                       SDL_PIXELFORMAT_RGBA32));
}

SdlSurface Unpremultiplied(SDL_Surface& surface) {
  SdlSurface copy(SDL_DuplicateSurface(&surface));
  if (!copy) return nullptr;
  const std::span pixels(static_cast<SDL_Color*>(copy->pixels), static_cast<size_t>(copy->w * copy->h));
  for (SDL_Color& pixel : pixels) pixel = Unpremultiplied(pixel);
  return copy;
}

SDL_Color Unpremultiplied(SDL_Color color) {
  if (color.a == 0 || color.a == 255) return color;
  const auto straight = [&](int channel) {
    return static_cast<Uint8>(std::min(255, channel * 255 / color.a));
  };
  return {straight(color.r), straight(color.g), straight(color.b), color.a};
}

}  // namespace velmorra
