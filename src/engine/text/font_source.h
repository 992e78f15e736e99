#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace velmorra {

/// The ink of one character.
struct GlyphImage {
  int width = 0;
  int height = 0;
  /// From the pen on the baseline to the image's top left corner, in pixels, y upwards.
  Vec2 topLeft{0};
  /// One byte a pixel, top row first.
  std::vector<uint8_t> coverage;
};

/// One typeface of the machine. Lengths are in ems unless they say otherwise.
class Typeface {
 public:
  virtual ~Typeface() = default;

  virtual bool Has(char32_t character) = 0;
  virtual float Advance(char32_t character) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;
  /// The character at `pixelsPerEm`, grown by `spread` pixels on every side. Threads may call it side by
  /// side, for characters that the typeface `Has`.
  virtual GlyphImage Render(char32_t character, int pixelsPerEm, float spread) = 0;
};

/// The typefaces that the host has.
class FontSource {
 public:
  virtual ~FontSource() = default;

  /// The family's bold face, which lives as long as the source; null when it is not installed.
  virtual Typeface* Find(const std::string& family) = 0;
};

}  // namespace velmorra
