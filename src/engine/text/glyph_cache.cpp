/*
 * Keeps rendered glyphs in page textures for reuse. Get and Prepare round a request to a Key, draw
 * what stored_ lacks and pass the image to Store, which reserves room on a page's shelf and copies
 * the ink there. Ask only queues keys for the next Prepare. Rendering may run on several threads,
 * but pages_ and stored_ are changed by the calling thread alone.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <utility>

#include "engine/base/per_scene.h"

namespace velmorra {
namespace {

/// Sizes are rounded up to one of these, so that labels of about one size share their glyphs.
constexpr int kSizes[] = {24, 32, 40, 48, 56, 68, 80, 96, 128, 160, 208};
constexpr float kSpreadStepsPerPixel = 2;
/// In ems; it keeps the largest glyph well within a page.
constexpr float kWidestSpread = 0.5f;
/// Clear pixels round each glyph, which keep its edges soft and its neighbours out.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr int kChannels = 4;
/// Each thread that draws keeps a font of its own open, which takes memory.
constexpr size_t kMostDrawingAtOnce = 8;

int SizeFor(float pixelsPerEm) {
  // The search stops short of the last size, which thus serves everything larger: 33 gives 40, and
  // 300 gives 208.
  return *std::lower_bound(std::begin(kSizes), std::end(kSizes) - 1, std::lround(pixelsPerEm));
}

/// White ink, premultiplied: every channel is the coverage.
void Blit(const GlyphImage& image, glm::ivec2 at, Texture& texture) {
  for (int y = 0; y < image.height; ++y) {
    uint8_t* out = &texture.pixels[((at.y + y) * texture.width + at.x) * kChannels];
    for (int x = 0; x < image.width; ++x)
      out = std::fill_n(out, kChannels, image.coverage[y * image.width + x]);
  }
  ++texture.revision;
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
  static GlyphCache& shared = PerScene<GlyphCache>();
  return shared;
}

GlyphCache::Key GlyphCache::KeyOf(const Wanted& wanted) {
  const int size = SizeFor(wanted.pixelsPerEm);
  // At 30 pixels per em the size is 32, so a spread of 0.05 ems is 3.2 steps, rounded to 3, and
  // Draw passes on 1.5 pixels.
  const float steps = std::round(std::min(wanted.spread, kWidestSpread) * size * kSpreadStepsPerPixel);
  return {wanted.typeface, wanted.character, size, static_cast<int>(steps)};
}

GlyphImage GlyphCache::Draw(const Key& key) {
  return key.typeface->Render(key.character, key.pixelsPerEm,
                              static_cast<float>(key.spreadSteps) / kSpreadStepsPerPixel);
}

GlyphCache::Entry GlyphCache::Get(Typeface& typeface, char32_t character, float pixelsPerEm, float spread,
                                  int64_t frame) {
  const Key key = KeyOf({&typeface, character, pixelsPerEm, spread});
  auto found = stored_.find(key);
  if (found == stored_.end()) {
    // Store may wipe a page and erase its entries, so the iterator is taken from emplace, after
    // that.
    found = stored_.emplace(key, Store(Draw(key), key.pixelsPerEm, frame)).first;
  }
  // Keeps EmptyPage from wiping this page for the rest of the frame.
  if (Page* page = found->second.page) page->lastUse = frame;
  return found->second.entry;
}

void GlyphCache::Ask(std::span<const Wanted> wanted) {
  for (const Wanted& one : wanted) {
    const Key key = KeyOf(one);
    if (!stored_.contains(key)) asked_.push_back(key);
  }
}

void GlyphCache::Prepare(std::span<const Wanted> wanted, int64_t frame) {
  std::vector<Key> missing;
  const auto add = [&](const Key& key) {
    // Asked keys may repeat, or have been drawn by Get since, so both are checked here.
    if (!stored_.contains(key) && std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
  };
  for (const Key& key : std::exchange(asked_, {})) add(key);
  for (const Wanted& one : wanted) add(KeyOf(one));
  // One is as well drawn when it is asked for.
  if (missing.size() < 2) return;

  std::vector<GlyphImage> images(missing.size());
  std::atomic<size_t> next = 0;
  const auto draw = [&] {
    for (size_t i = next++; i < missing.size(); i = next++) {
      images[i] = Draw(missing[i]);
    }
  };
  // The calling thread draws too, hence the 1 taken off: three glyphs need at most two helpers. An
  // unknown thread count is reported as 0 and becomes 1, which leaves no helpers.
  const size_t helpers = std::min({missing.size(), kMostDrawingAtOnce,
                                   std::max<size_t>(1, std::thread::hardware_concurrency())}) -
                         1;
  // Declared after all that the helpers use: if draw throws here, the futures wait for them before
  // images and next are gone.
  std::vector<std::future<void>> drawing;
  for (size_t i = 0; i < helpers; ++i) drawing.push_back(std::async(std::launch::async, draw));
  draw();
  for (auto& helper : drawing) helper.get();
  for (size_t i = 0; i < missing.size(); ++i) {
    stored_.emplace(missing[i], Store(images[i], missing[i].pixelsPerEm, frame));
  }
}

GlyphCache::Stored GlyphCache::Store(const GlyphImage& image, int pixelsPerEm, int64_t frame) {
  const glm::ivec2 size = glm::ivec2(image.width, image.height) + 2 * kMargin;
  // An empty entry is stored as well, so a glyph without ink is not rendered again.
  if (image.coverage.empty() || std::max(size.x, size.y) > kPageSide) return {};

  const auto [page, at] = FindRoom(size, frame);
  Blit(image, at + kMargin, page->texture);

  const auto em = static_cast<float>(pixelsPerEm);
  const Vec2 topLeft = image.topLeft + Vec2(-kMargin, kMargin);
  const Rect uv{Vec2(at) / float{kPageSide}, Vec2(at + size) / float{kPageSide}};
  // The margin is included, to match uv. A 20 by 30 image with its top left at (2, 28), at 40
  // pixels per em, spans (1, -3) to (23, 29) pixels, each divided by 40.
  const Rect ink{(topLeft - Vec2(0, size.y)) / em, (topLeft + Vec2(size.x, 0)) / em};
  return {{&page->texture, uv, ink}, page};
}

std::pair<GlyphCache::Page*, glm::ivec2> GlyphCache::FindRoom(glm::ivec2 size, int64_t frame) {
  for (Page& page : pages_) {
    if (const auto at = page.Reserve(size)) return {&page, *at};
  }
  Page& page = EmptyPage(frame);
  // An empty page has room for whatever Store lets through: even a height of 512 is a multiple of
  // kShelfStep.
  return {&page, *page.Reserve(size)};
}

GlyphCache::Page& GlyphCache::EmptyPage(int64_t frame) {
  const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastUse);
  const bool reuse = pages_.size() >= kPageBudget && stalest->lastUse != frame;
  // A deque that grows at its end leaves its pages in place, so pointers to them and their
  // textures stay good.
  Page& page = reuse ? *stalest : pages_.emplace_back();

  std::erase_if(stored_, [&](const auto& item) { return item.second.page == &page; });
  page.shelves.clear();
  page.texture.width = page.texture.height = kPageSide;
  // Blit writes only the ink, so the margins rely on this clearing.
  page.texture.pixels.assign(kPageSide * kPageSide * kChannels, 0);
  return page;
}

std::optional<glm::ivec2> GlyphCache::Page::Reserve(glm::ivec2 size) {
  // Rounded up so that similar glyphs share a shelf: 27 becomes 32.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      shelves, [&](const Shelf& s) { return s.height == height && s.filled + size.x <= kPageSide; });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > kPageSide) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {top, height});
  }
  shelf->filled += size.x;
  return glm::ivec2(shelf->filled - size.x, shelf->top);
}

}  // namespace velmorra
