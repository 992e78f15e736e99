#include "picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace atlas {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

[[noreturn]] void Fail(const std::string& subject, GError* error) {
  const std::string message = subject + ": " + error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Picture::Picture(Size size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height),
               cairo_surface_destroy),
      pen_(cairo_create(surface_.get()), cairo_destroy) {}

void Picture::Draw(const Drawing& drawing, Size size, int x, int y) {
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
  const Owned<RsvgHandle> svg(rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error), g_object_unref);
  if (!svg) Fail(drawing.name, error);

  // Filters allocate surfaces as large as the target, so each drawing gets a small one of its own.
  const Picture own(size);
  cairo_scale(own.pen(), size.width / drawing.width, size.height / drawing.height);
  const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
  if (!rsvg_handle_render_document(svg.get(), own.pen(), &viewport, &error)) Fail(drawing.name, error);
  PasteExtruded(own, x, y, 0);
}

void Picture::PasteExtruded(const Picture& source, int x, int y, int margin) {
  cairo_set_source_surface(pen(), source.surface_.get(), x, y);
  cairo_pattern_set_extend(cairo_get_source(pen()), CAIRO_EXTEND_PAD);
  cairo_rectangle(pen(), x - margin, y - margin, source.size_.width + 2 * margin,
                  source.size_.height + 2 * margin);
  cairo_fill(pen());
}

Picture Picture::Shrunk(double factor) const {
  const auto shrunk = [factor](int pixels) { return static_cast<int>(std::ceil(pixels / factor)); };
  Picture copy({shrunk(size_.width), shrunk(size_.height)});
  cairo_t* pen = copy.pen();
  cairo_save(pen);
  cairo_scale(pen, 1.0 * copy.size_.width / size_.width, 1.0 * copy.size_.height / size_.height);
  cairo_set_source_surface(pen, surface_.get(), 0, 0);
  cairo_pattern_set_extend(cairo_get_source(pen), CAIRO_EXTEND_PAD);
  // The mean of four pixels; a wider filter would reach across the margins between sprites.
  cairo_pattern_set_filter(cairo_get_source(pen), CAIRO_FILTER_BILINEAR);
  cairo_paint(pen);
  cairo_restore(pen);
  return copy;
}

void Picture::Save(const std::filesystem::path& file) const {
  const cairo_status_t status = cairo_surface_write_to_png(surface_.get(), file.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(file.string() + ": " + cairo_status_to_string(status));
  }
}

// Cairo's own writer would divide by alpha.
void Picture::SavePremultiplied(const std::filesystem::path& file) const {
  cairo_surface_flush(surface_.get());
  const std::span pixels(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get())),
                         static_cast<size_t>(size_.width) * size_.height);
  std::vector<uint8_t> rgba;
  rgba.reserve(pixels.size_bytes());
  for (const uint32_t argb : pixels) {
    for (const int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(argb >> shift));
  }

  const Owned<GdkPixbuf> image(gdk_pixbuf_new_from_data(rgba.data(), GDK_COLORSPACE_RGB, true, 8, size_.width,
                                                        size_.height, size_.width * 4, nullptr, nullptr),
                               g_object_unref);
  GError* error = nullptr;
  if (!gdk_pixbuf_save(image.get(), file.c_str(), "png", &error, "compression", "3", nullptr)) {
    Fail(file.string(), error);
  }
}

Size PixelSize(const Drawing& drawing, double scale) {
  const auto pixels = [scale](double units) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
  };
  return {pixels(drawing.width), pixels(drawing.height)};
}

}  // namespace atlas
