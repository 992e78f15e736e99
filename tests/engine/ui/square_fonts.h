#pragma once

#include <atomic>
#include <map>

#include "engine/text/font_source.h"

namespace velmorra {

/// Every glyph is a square of one em, so that a test can count its way across a line.
class SquareTypeface final : public Typeface {
 public:
  bool Has(char32_t character) override { return character <= last; }
  float Advance(char32_t /*character*/) override { return 1; }
  float Kerning(char32_t /*left*/, char32_t /*right*/) override { return 0; }
  /// The ink is the character's lowest byte, which tells one glyph from another in a texture.
  GlyphImage Render(char32_t character, int pixelsPerEm, float /*spread*/) override {
    ++rendered;
    return {pixelsPerEm, pixelsPerEm, Vec2(0, pixelsPerEm),
            std::vector(pixelsPerEm * pixelsPerEm, static_cast<uint8_t>(character))};
  }

  char32_t last = 0xffff;
  std::atomic<int> rendered = 0;
};

class SquareFonts final : public FontSource {
 public:
  Typeface* Find(const std::string& family) override {
    return faces.contains(family) ? &faces[family] : nullptr;
  }

  std::map<std::string, SquareTypeface> faces;
};

}  // namespace velmorra
