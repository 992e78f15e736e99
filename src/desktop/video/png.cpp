/*
 * Reads pictures of the resources into RGBA surfaces and writes textures out as PNG. A picture
 * comes either from one file or from band files, decoded side by side into one surface that is
 * allocated first. Readers that do not log leave the reason for a null in SDL's error, where
 * ReadPng picks it up for its log line. Writing goes through a view of the texture's pixels and a
 * copy with straight alpha, as PNG stores it.
 */
#include "desktop/video/png.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "desktop/video/side_by_side.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"

namespace velmorra {

SdlSurface TryReadPng(const std::string& resource) {
  const auto file = Resources::Locate(resource);
  SdlSurface surface(file ? IMG_Load(file->c_str()) : nullptr);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // Without a file SDL_image was never called, so SDL's error could still hold the text of an
  // earlier failure.
  if (!file) SDL_SetError("no such file");
  return surface;
}

namespace {

std::string BandFile(const std::string& resource, int band) {
  // Band 2 of "a/page.png" is "a/page.2.png"; without a dot the number just goes at the end.
  const size_t dot = resource.rfind('.');
  return fmt::format("{}.{}{}", resource.substr(0, dot), band,
                     dot == std::string::npos ? "" : resource.substr(dot));
}

/// Reads a band straight into its rows of `whole`, so that a page being read takes no more room than itself;
/// the error, if any.
std::string ReadBand(const std::string& resource, int band, int bandRows, SDL_Surface& whole) {
  const std::string name = BandFile(resource, band);
  const auto file = Resources::Locate(name);
  if (!file) return name + ": no such file";
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file->c_str()))
    return fmt::format("{}: {}", name, image.message);
  // The last band may be shorter: with 2500 rows in bands of 1024, band 2 starts at row 2048 and
  // has 452.
  const int top = band * bandRows, rows = std::min(bandRows, whole.h - top);
  if (std::cmp_not_equal(image.width, whole.w) || std::cmp_not_equal(image.height, rows)) {
    // Only a read that is given up here needs this, as png_image_finish_read frees the image
    // itself.
    png_image_free(&image);
    return fmt::format("{} has {} x {} pixels, not {} x {}", name, image.width, image.height, whole.w, rows);
  }
  image.format = PNG_FORMAT_RGBA;
  uint8_t* first = static_cast<uint8_t*>(whole.pixels) + static_cast<ptrdiff_t>(top) * whole.pitch;
  if (!png_image_finish_read(&image, nullptr, first, whole.pitch, nullptr)) {
    return fmt::format("{}: {}", name, image.message);
  }
  return {};
}

}  // namespace

SdlSurface TryReadPngBands(const std::string& resource, glm::ivec2 size, int bandRows) {
  if (bandRows <= 0 || size.y <= bandRows) return TryReadPng(resource);
  SdlSurface whole(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!whole) return nullptr;
  // One slot for each band, rounded up, so the threads share no string. SDL keeps its error per
  // thread, so the first message in band order is set below, on the caller's thread.
  std::vector<std::string> errors(static_cast<size_t>((size.y + bandRows - 1) / bandRows));
  ForRowsSideBySide(size.y, bandRows, [&](int first, int /*last*/) {
    errors[static_cast<size_t>(first / bandRows)] = ReadBand(resource, first / bandRows, bandRows, *whole);
  });
  const auto error = std::ranges::find_if(errors, [](const std::string& one) { return !one.empty(); });
  if (error == errors.end()) return whole;
  SDL_SetError("%s", error->c_str());
  return nullptr;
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
  // SDL does not free pixels that it was given, so the texture must outlive the view and keep its
  // pixels in place.
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels.data()),
                                                       texture.width, texture.height, 32, pitch,
                                                       SDL_PIXELFORMAT_RGBA32));
}

SdlSurface Unpremultiplied(SDL_Surface& surface) {
  SdlSurface copy(SDL_DuplicateSurface(&surface));
  if (!copy) return nullptr;
  // One span covers all rows because rows of four-byte pixels have no padding between them.
  const std::span pixels(static_cast<SDL_Color*>(copy->pixels), static_cast<size_t>(copy->w * copy->h));
  for (SDL_Color& pixel : pixels) pixel = Unpremultiplied(pixel);
  return copy;
}

SDL_Color Unpremultiplied(SDL_Color color) {
  // Alpha 0 would divide by zero, and its colour, which may be light to add, is kept.
  if (color.a == 0 || color.a == 255) return color;
  const auto straight = [&](int channel) {
    // At alpha 128 a channel of 64 becomes 127; one of 200 would become 398 and is cut to 255
    // rather than wrapping round.
    return static_cast<Uint8>(std::min(255, channel * 255 / color.a));
  };
  return {straight(color.r), straight(color.g), straight(color.b), color.a};
}

}  // namespace velmorra
