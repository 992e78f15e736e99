#pragma once

#include <deque>
#include <span>

#include "engine/draw/picture.h"
#include "engine/text/font_source.h"

namespace velmorra {

/// The glyphs that have been drawn, packed into a few textures. When those are full, the one that has gone
/// unused the longest is wiped.
class GlyphCache {
 public:
  /// A page is made whole as it is first needed, all in one frame: small pages make that frame short, and
  /// still hold the largest glyph.
  static constexpr int kPageSide = 512;
  /// Only a single frame that needs more makes the cache exceed this.
  static constexpr size_t kPageBudget = 16;

  struct Entry {
    /// Null for a glyph without ink.
    const Texture* texture = nullptr;
    Rect uv;
    /// In ems from the pen on the baseline.
    Rect ink;
  };

  struct Wanted {
    Typeface* typeface = nullptr;
    char32_t character = 0;
    float pixelsPerEm = 0;
    float spread = 0;
  };

  /// The one that labels share; it is emptied when the scene unloads.
  static GlyphCache& Shared();

  /// The character for showing at about `pixelsPerEm`, grown by `spread` ems. Entries got during one `frame`
  /// all stay good until a later one asks.
  Entry Get(Typeface& typeface, char32_t character, float pixelsPerEm, float spread, int64_t frame);
  /// Draws those of the characters that it lacks, and of those asked for since, side by side: a new screen's
  /// texts cost a frame hardly more than their largest glyph.
  void Prepare(std::span<const Wanted> wanted, int64_t frame);
  /// Has the characters that it lacks drawn at the next `Prepare`.
  void Ask(std::span<const Wanted> wanted);
  size_t PageCount() const { return pages_.size(); }

 private:
  struct Key {
    Typeface* typeface;
    char32_t character;
    int pixelsPerEm;
    int spreadSteps;
    auto operator<=>(const Key&) const = default;
  };

  /// A strip of a page, filled from the left with glyphs of about its height.
  struct Shelf {
    int top = 0;
    int height = 0;
    int filled = 0;
  };

  struct Page {
    Texture texture;
    std::vector<Shelf> shelves;
    int64_t lastUse = 0;

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
  };

  struct Stored {
    Entry entry;
    Page* page = nullptr;
  };

  static Key KeyOf(const Wanted& wanted);
  static GlyphImage Draw(const Key& key);
  Stored Store(const GlyphImage& image, int pixelsPerEm, int64_t frame);
  std::pair<Page*, glm::ivec2> FindRoom(glm::ivec2 size, int64_t frame);
  Page& EmptyPage(int64_t frame);

  std::deque<Page> pages_;
  std::vector<Key> asked_;
  std::map<Key, Stored> stored_;
};

}  // namespace velmorra
