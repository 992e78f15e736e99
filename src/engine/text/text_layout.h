#pragma once

#include "engine/text/font.h"

namespace velmorra {

class Typeface;

VELMORRA_ENUM(Align, Left, Center, Right);
VELMORRA_ENUM(VerticalAlign, Top, Middle, Bottom);

/// All that decides where the characters of a text go.
struct TextFormat {
  /// Null is the default font.
  const Font* font = nullptr;
  std::string language;
  float fontSize = 0;
  /// An axis of 0 takes whatever the text needs.
  Vec2 box{0};
  Vec2 pivot{0.5f};
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// In ems.
  float lineHeight = 1;
  bool wrap = false;
  bool shrink = false;
  bool markup = false;

  bool operator==(const TextFormat&) const = default;
};

/// One visible character of a text.
struct Glyph {
  char32_t character = 0;
  /// Its cell, as wide as the pen moves and one em up from the baseline: bottom left, top left, top right,
  /// bottom right. The ink and its outline go wherever these are moved.
  std::array<Vec2, 4> corners{};
  /// The y of its line, whatever becomes of the corners.
  float baseline = 0;
  /// Set by markup.
  std::optional<Color> color;
  Typeface* typeface = nullptr;
  /// In ems.
  float weight = 0;
  float advance = 0;
};

/// A text that has been broken into lines and placed.
struct TextLayout {
  std::vector<Glyph> glyphs;
  /// Round the lines.
  Rect bounds;
  /// After shrinking.
  float fontSize = 0;
  int lines = 0;
  /// It does not fit its box even so.
  bool overflows = false;
  /// The characters that no typeface of the font has.
  std::u32string missing;
};

class FontSource;
TextLayout LayOut(std::string_view text, const TextFormat& format, FontSource& source);

}  // namespace velmorra
