#pragma once

#include "engine/text/text_layout.h"

namespace velmorra {

/// A character that has been given its typeface but no place yet. Lengths are in ems.
struct Letter {
  Glyph glyph;
  /// Between it and the letter before.
  float kerning = 0;
  /// A wrapped line may begin with it.
  bool startsWord = false;

  bool IsSpace() const;
  bool IsLineBreak() const { return glyph.character == '\n'; }
};

/// Reads a text's markup and finds each character's typeface. One that has none keeps a gap.
std::vector<Letter> SpellOut(std::string_view text, const TextFormat& format, FontSource& source);

}  // namespace velmorra
