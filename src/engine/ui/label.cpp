/*
 * Shows a text through a layout that is kept until the text or its format changes. Measuring,
 * checking and drawing all go through Layout(), which lays the text out again only when it is out
 * of date. Drawing names the glyphs it needs to the shared cache, then paints up to three coats
 * from back to front: shadow, outline and letters.
 */
#include "engine/ui/label.h"

#include <fmt/core.h>

#include "engine/draw/painter.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/utf8.h"

namespace velmorra {
namespace {

/// Glyphs are as sharp as the atlases.
constexpr float kPixelsPerUIUnit = 2;
/// The gradient runs from the baseline to this height, in ems.
constexpr float kGradientHeight = 0.8f;

/// One coat of paint over all of a label's glyphs.
struct Coat {
  /// In ems.
  float spread = 0;
  // In the units of the glyph's corners, unlike the spread.
  Vec2 offset{0};
  Color top;
  Color bottom;
  // Set for the letters alone, so markup leaves shadow and outline in their own colours.
  bool takesMarkup = false;
};

/// Where a point of the glyph, in ems from its pen, lies in its cell.
Vec2 InCell(const Glyph& glyph, Vec2 point) {
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = glyph.corners;
  // The cell begins half a weight left of the pen. With a weight of 0.1 and an advance of 0.6, x =
  // 0.25 lies at 0.3 / 0.6, the middle. A glyph without advance would divide by zero.
  const float across = glyph.advance > 0 ? (point.x + glyph.weight / 2) / glyph.advance : 0;
  return Lerp(Lerp(bottomLeft, bottomRight, across), Lerp(topLeft, topRight, across), point.y);
}

void Paint(Painter& painter, const std::vector<Glyph>& glyphs, float pixelsPerEm, const Coat& coat) {
  for (const Glyph& glyph : glyphs) {
    const auto [texture, uv, ink] = GlyphCache::Shared().Get(*glyph.typeface, glyph.character, pixelsPerEm,
                                                             glyph.weight + coat.spread, Time::Frame());
    if (!texture) continue;
    const auto corner = [&](float x, float y, float u, float v) {
      // At 0.4 em the two colours mix evenly; what hangs below the baseline has the bottom colour
      // throughout.
      const Color shade = Lerp(coat.bottom, coat.top, glm::clamp(y / kGradientHeight, 0.f, 1.f));
      const Color color = coat.takesMarkup ? glyph.color.value_or(shade) : shade;
      return MeshVertex{InCell(glyph, {x, y}) + coat.offset, {u, v}, color};
    };
    // The texture's v runs against y, so the lower corners take the greater v.
    painter.Quad(
        *texture,
        {corner(ink.min.x, ink.min.y, uv.min.x, uv.max.y), corner(ink.min.x, ink.max.y, uv.min.x, uv.min.y),
         corner(ink.max.x, ink.max.y, uv.max.x, uv.min.y), corner(ink.max.x, ink.min.y, uv.max.x, uv.max.y)});
  }
}

/// A label's text; a template may give it as a whole number, as "$n" does.
struct TextField {
  // Refers to the label's own string. The wrapper is a type of its own so that the Transfer below
  // applies to this field and not to other strings.
  std::string& text;
};

void Transfer(Fields& f, TextField& field) {
  if (!f.Reading() || f.Peek() != Fields::Kind::Number) return f.Value(field.text);
  int64_t number = 0;
  f.Value(number);
  field.text = std::to_string(number);
}

}  // namespace

void Label::Describe(Fields& f) {
  Widget::Describe(f);
  TextField text{text_};
  f("text", text)("font", font)("fontSize", fontSize)("lineHeight", lineHeight);
  f("align", align)("verticalAlign", verticalAlign)("wrap", wrap)("shrink", shrink)("markup", markup);
  f("outline", outline)("outlineColor", outlineColor)("shadow", shadow)("shadowColor", shadowColor);
  f("gradientTop", gradientTop)("gradientBottom", gradientBottom);
}

void Label::SetText(std::string_view text) {
  // Setting the same text again keeps the layout, along with glyphs that were moved through
  // EditGlyphs.
  if (text == text_) return;
  text_ = text;
  stale_ = true;
}

// Whatever affects placement must be listed here, or changing it would not lead to a new layout.
// Colours, outline and shadow are absent because they do not move the glyphs. The language is
// included, so switching it renews the layout of a label at its next use.
TextFormat Label::Format() const {
  return {.font = font,
          .language = Font::language,
          .fontSize = fontSize,
          .box = size,
          .pivot = pivot,
          .align = align,
          .verticalAlign = verticalAlign,
          .lineHeight = lineHeight,
          .wrap = wrap,
          .shrink = shrink,
          .markup = markup};
}

bool Label::HasChanged() const { return stale_ || format_ != Format(); }

const TextLayout& Label::Layout() const {
  if (HasChanged()) {
    format_ = Format();
    layout_ = LayOut(text_, format_, Engine::Get().host().Fonts());
    stale_ = false;
  }
  return layout_;
}

std::vector<Glyph>& Label::EditGlyphs() {
  // Marking the layout stale makes the next line rebuild it, which drops earlier edits. Layout
  // then clears the mark, so the caller's edits last.
  ResetGlyphs();
  Layout();
  return layout_.glyphs;
}

Vec2 Label::Size() const {
  // A box given on both axes needs no layout. For (220, 0) the width is 220 and the height is
  // measured.
  if (size.x > 0 && size.y > 0) return size;
  const Vec2 measured = Layout().bounds.Size();
  return {size.x > 0 ? size.x : measured.x, size.y > 0 ? size.y : measured.y};
}

std::string Label::Flaw() const {
  const TextLayout& layout = Layout();
  if (!layout.missing.empty()) return fmt::format("has no glyph for \"{}\"", EncodeUtf8(layout.missing));
  if (layout.overflows) return "overflows its box";
  // The lesser of the two is the limit, so a label that asks for size 12 is not reported for being
  // 12, only for shrinking below it.
  if (layout.fontSize < std::min(fontSize, kLegibleSize))
    return fmt::format("shrank to {:.1f}", layout.fontSize);
  return {};
}

float Label::PixelsPerEm(const Affine& toScreen) const {
  // A label that is being scaled keeps the glyphs of its full size, in place of a new set every frame.
  const float zoom = std::max(1.f, std::round(glm::length(toScreen.y)));
  // A scale of 0.92 or 1.4 counts as 1, and 1.6 as 2. Size 28 at a zoom of 1 gives 56 pixels per
  // em.
  return Layout().fontSize * zoom * kPixelsPerUIUnit;
}

std::vector<GlyphCache::Wanted> Label::WantedGlyphs(float pixelsPerEm) const {
  // Taken from the size asked for, not the shrunk one, so the outline shrinks with the text: 3 at
  // size 34 becomes 1.5 when the text shrinks to 17.
  const float spread = outline / fontSize;
  std::vector<GlyphCache::Wanted> wanted;
  for (const Glyph& glyph : Layout().glyphs) {
    if (shadow != Vec2(0) || outline > 0) {
      // Shadow and outline use the same thickened glyph, so one entry serves both.
      wanted.push_back({glyph.typeface, glyph.character, pixelsPerEm, glyph.weight + spread});
    }
    wanted.push_back({glyph.typeface, glyph.character, pixelsPerEm, glyph.weight});
  }
  return wanted;
}

void Label::PrepareToDraw(const Affine& toScreen) {
  if (!Layout().glyphs.empty()) GlyphCache::Shared().Ask(WantedGlyphs(PixelsPerEm(toScreen)));
}

void Label::Draw(Painter& painter) {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty()) return;

  // The painter would tint the outline too, so the colour goes into the letters' own vertices.
  painter.setup.tint = kWhite.WithAlpha(painter.setup.tint.a);
  // The alpha remains in the tint, where it fades all coats alike; keeping it here as well would
  // fade the letters twice.
  const Color ink = color.WithAlpha(1);

  const float pixelsPerEm = PixelsPerEm(painter.setup.toScreen);
  // Must match the spread in WantedGlyphs, or Paint would ask the cache for weights that were not
  // in the list.
  const float spread = outline / fontSize;
  GlyphCache::Shared().Prepare(WantedGlyphs(pixelsPerEm), Time::Frame());

  if (shadow != Vec2(0)) {
    const Color shade = shadowColor.value_or(outlineColor);
    // The offset shrinks with the text, as the outline does.
    Paint(painter, layout.glyphs, pixelsPerEm, {spread, shadow * (layout.fontSize / fontSize), shade, shade});
  }
  if (outline > 0) Paint(painter, layout.glyphs, pixelsPerEm, {spread, Vec2(0), outlineColor, outlineColor});
  // Last, so that the letters cover the inner part of their outline.
  Paint(painter, layout.glyphs, pixelsPerEm, {0, Vec2(0), ink * gradientTop, ink * gradientBottom, true});
}

}  // namespace velmorra
