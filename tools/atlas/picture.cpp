/*
 * Renders SVG drawings into premultiplied Cairo surfaces, pastes and shrinks those surfaces, and
 * writes them out as PNG. A drawing passes through a small picture of its own before it is pasted
 * onto the target. Pixels leave either through Cairo's PNG writer or, still multiplied by alpha,
 * through libpng, whole or cut into horizontal bands. Failures of librsvg, libpng and the writing
 * of files are turned into exceptions that name the drawing or the file.
 */
#include "picture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <stdexcept>
#include <vector>

namespace atlas {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes over `error`, which must not be null. The message is copied out before the error is freed.
[[noreturn]] void Fail(const std::string& subject, GError* error) {
  const std::string message = subject + ": " + error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

// The game reads a page while it plays: rows left unfiltered and packed hard read in half the time of
// adaptive filtering, in about as many bytes.
void WriteRows(const std::filesystem::path& file, int width, std::span<png_bytep> rows) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw std::runtime_error(file.string() + ": " + std::strerror(errno));
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  // libpng reports an error by jumping back to this line, where setjmp then returns nonzero. The
  // jump runs no destructors, so nothing that needs one may be created between here and the last
  // libpng call. A null `writer` leaves `info` null, so the jump buffer is not touched.
  if (!info || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    throw std::runtime_error(file.string() + ": cannot be written");
  }
  png_init_io(writer, out.get());
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(writer, 9);
  png_set_IHDR(writer, info, width, static_cast<int>(rows.size()), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_set_rows(writer, info, rows.data());
  png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&writer, &info);
  // The deleter ignores what fclose returns, so a full disk would go unnoticed without this flush.
  if (std::fflush(out.get()) != 0) throw std::runtime_error(file.string() + ": " + std::strerror(errno));
}

void WriteRgba(const std::filesystem::path& file, int width, std::span<const uint8_t> rgba) {
  // Four bytes a pixel: at width 3 the pitch is 12, and 24 bytes make two rows. The width must not
  // be 0.
  const size_t pitch = static_cast<size_t>(width) * 4;
  std::vector<png_bytep> rows(rgba.size() / pitch);
  for (size_t row = 0; row < rows.size(); ++row) rows[row] = const_cast<uint8_t*>(rgba.data()) + row * pitch;
  WriteRows(file, width, rows);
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
  // The axes scale separately: a drawing of 50 by 20 units on 100 by 60 pixels is scaled by 2 and
  // by 3. The viewport below therefore stays in the drawing's own units.
  cairo_scale(own.pen(), size.width / drawing.width, size.height / drawing.height);
  const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
  if (!rsvg_handle_render_document(svg.get(), own.pen(), &viewport, &error)) Fail(drawing.name, error);
  PasteExtruded(own, x, y, 0);
}

void Picture::PasteExtruded(const Picture& source, int x, int y, int margin) {
  // This call makes a new pattern, so the extend mode has to be set after it. A source 10 pixels
  // wide at x 20 with margin 2 fills 18 to 32, and the padding supplies the outer pixels.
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
  // Uses the ratio of the rounded sizes, not 1 / factor: 5 pixels halved become 3, a scale of 0.6,
  // so the copy is filled right to its edge.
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
void Picture::SavePremultiplied(const std::filesystem::path& file, int rows) const {
  // Finishes pending drawing before the memory is read directly. Rows of this format have no gaps,
  // so the whole surface can be read as one span.
  cairo_surface_flush(surface_.get());
  const std::span pixels(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get())),
                         static_cast<size_t>(size_.width) * size_.height);
  std::vector<uint8_t> rgba;
  rgba.reserve(pixels.size_bytes());
  for (const uint32_t argb : pixels) {
    // Picks red, green, blue and alpha from the word whatever the machine's byte order: 0x80402010
    // becomes 40 20 10 80.
    for (const int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(argb >> shift));
  }
  if (size_.height <= rows) return WriteRgba(file, size_.width, rgba);
  const size_t pitch = static_cast<size_t>(size_.width) * 4;
  // With 2500 rows in bands of 1000, the bands start at 0, 1000 and 2000, and the last one has 500
  // rows. `rows` must be above 0.
  for (int band = 0; band * rows < size_.height; ++band) {
    const auto top = static_cast<size_t>(band * rows),
               height = static_cast<size_t>(std::min(rows, size_.height - band * rows));
    WriteRgba(BandFile(file, band), size_.width, std::span(rgba).subspan(top * pitch, height * pitch));
  }
}

std::filesystem::path BandFile(const std::filesystem::path& file, int band) {
  return file.parent_path() / fmt::format("{}.{}{}", file.stem().string(), band, file.extension().string());
}

Size PixelSize(const Drawing& drawing, double scale) {
  const auto pixels = [scale](double units) {
    // A side that rounds to 0 still gets one pixel.
    return std::max(1, static_cast<int>(std::lround(units * scale)));
  };
  return {pixels(drawing.width), pixels(drawing.height)};
}

}  // namespace atlas
