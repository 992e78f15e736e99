#pragma once

#include "desktop/video/sdl.h"
#include "engine/draw/picture.h"

namespace velmorra {

/// A picture of the resources as RGBA bytes. Null, with an error logged, when it cannot be read.
SdlSurface ReadPng(const std::string& resource);
/// The same without the error, for any thread once a `TextureCache` exists.
SdlSurface TryReadPng(const std::string& resource);
/// A picture kept in bands of `bandRows` rows, as an atlas page of `size` pixels is, read on as many threads.
/// Null, with SDL's error set, when a band is missing or has another size.
SdlSurface TryReadPngBands(const std::string& resource, glm::ivec2 size, int bandRows);
/// False, with a warning logged, when the file cannot be written.
bool WritePng(const Texture& picture, const std::string& file);

/// A surface over the texture's own pixels, which is not to be written to.
SdlSurface ViewOf(const Texture& texture);
/// A copy of a premultiplied RGBA surface with straight alpha.
SdlSurface Unpremultiplied(SDL_Surface& surface);
SDL_Color Unpremultiplied(SDL_Color color);

}  // namespace velmorra
