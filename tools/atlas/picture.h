#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "bundle.h"
#include "packing.h"

namespace atlas {

/// Pixels with premultiplied alpha, and a pen to draw on them. Starts transparent.
class Picture {
 public:
  explicit Picture(Size size);

  /// Stretches a drawing over `size` pixels whose top left corner is at `x`, `y`.
  void Draw(const Drawing& drawing, Size size, int x = 0, int y = 0);
  /// Copies `source` to `x`, `y` and repeats its edge pixels `margin` times outwards.
  void PasteExtruded(const Picture& source, int x, int y, int margin);

  /// The same with width and height divided by `factor`, at most 2, and rounded up.
  Picture Shrunk(double factor) const;

  /// An ordinary PNG, for people and window managers.
  void Save(const std::filesystem::path& file) const;
  /// PNGs whose colours stay multiplied by alpha, for the game's blending: bands of `rows` rows from the top,
  /// each in its own `BandFile`, so that they can be read side by side. A picture of at most `rows` rows is
  /// one file, `file` itself.
  void SavePremultiplied(const std::filesystem::path& file, int rows) const;

  cairo_t* pen() const { return pen_.get(); }

 private:
  Size size_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen_;
};

/// Band `band` of a picture saved as "name.png": "name.<band>.png".
std::filesystem::path BandFile(const std::filesystem::path& file, int band);

/// A drawing's size in whole pixels.
Size PixelSize(const Drawing& drawing, double scale);

}  // namespace atlas
