#pragma once

#include "engine/draw/graphic.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"

namespace velmorra {

/// A text. `size` is the box that it shrinks or wraps to fit; an axis of 0 takes what the text needs. Nothing
/// is laid out until the label is drawn or measured, so changing one is cheap.
///
///     "Label": {"text": "Play", "fontSize": 34, "size": [220, 50], "outline": 3, "outlineColor": "#1f7a1c"}
///     "Label": {"size": [460, 200], "wrap": true, "align": "Left", "color": "#7a4226"}
class Label : public Widget {
 public:
  /// A text that had to shrink below this is hard to read.
  static constexpr float kLegibleSize = 14;

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;
  void PrepareToDraw(const Affine& toScreen) override;
  Vec2 Size() const override;

  const std::string& Text() const { return text_; }
  /// UTF-8; '\n' breaks the line.
  void SetText(std::string_view text);
  /// Shows plain digits.
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }

  /// The text as it is placed now, in local space.
  const TextLayout& Layout() const;
  /// Whether the text or its format changed since it was last laid out.
  bool HasChanged() const;
  /// Lays the text out afresh and hands over its glyphs to be moved. They stay so until the next change.
  std::vector<Glyph>& EditGlyphs();
  /// Undoes what was done to the glyphs.
  void ResetGlyphs() { stale_ = true; }

  /// For tools: that the text overflows, shrank below legibility or lacks a glyph; empty when all is well.
  std::string Flaw() const;

  /// Null is the default font.
  const Font* font = nullptr;
  float fontSize = 28;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  /// From one baseline to the next, in ems.
  float lineHeight = 1.25f;
  bool wrap = false;
  bool shrink = true;
  /// Reads "<color=yellow>", "<color=#rrggbb>" and "</color>".
  bool markup = false;

  /// The width of the outline; of `color`, only the alpha touches it.
  float outline = 0;
  Color outlineColor = Color::Hex(0x4a2238);
  /// How far the shadow lies from the text; 0 is none.
  Vec2 shadow{0};
  /// That of the outline, unless set.
  std::optional<Color> shadowColor;
  /// Multiply `color` at the top and at the bottom of each line.
  Color gradientTop;
  Color gradientBottom;

 private:
  TextFormat Format() const;
  float PixelsPerEm(const Affine& toScreen) const;
  std::vector<GlyphCache::Wanted> WantedGlyphs(float pixelsPerEm) const;

  std::string text_;
  mutable TextFormat format_;
  mutable TextLayout layout_;
  mutable bool stale_ = true;
};

}  // namespace velmorra
