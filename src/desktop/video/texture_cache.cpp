#include "desktop/video/texture_cache.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

#include "desktop/video/png.h"
#include "desktop/video/side_by_side.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace velmorra {
namespace {

/// In square UI units: the map with all its lands and a little more, or 38 MB on a screen that is not dense.
constexpr float kAreaBudget = 9.5f * (1 << 20);
/// On a dense screen a little more, 164 MB: where the pages are drawn a little shrunk they have half sizes
/// too, and the map's pages with theirs leave room for a stage's first pages only so.
constexpr float kDenseAreaBudget = 9.75f * (1 << 20);
/// A copy drawn this recently, or expected, stays whatever the budget.
constexpr int64_t kFramesInUse = Time::kFramesPerSecond / 6;
/// Nor is a copy drawn this recently let go of for one that has yet to be read, unless the game expects it
/// too.
constexpr int64_t kFramesDrawnLately = Time::kFramesPerSecond;
/// It holds its page until it has been sent: 16 MB at full size.
constexpr size_t kMostReadsAhead = 1;
constexpr size_t kMostReadsAtOnce = 8;
/// Of each frame, the time that sending may take, and the rows that go at once. A panel held back for its
/// pages leaves a frame with less to draw.
constexpr double kSendSecondsPerFrame = 0.002;
constexpr double kSendSecondsPerFrameForPanels = 0.006;
constexpr int kRowsPerStrip = 64;
/// Keeps to the full size until the half size would hardly be stretched.
constexpr float kSharpnessBias = -0.4f;
/// From this density on, only a picture drawn at under two thirds of its size would read the half size: it
/// is not worth the time and memory.
constexpr float kDensityWithoutHalfLevel = 1.5f;
constexpr int kMostTexelsOfChangingOpacity = 64 * 64;
/// A full page's half size takes as long as reading it: its rows are made on several threads.
constexpr int kHalfRowsApart = 128;

/// The atlas tool writes "name_1x.png" beside each dense page.
std::string FileOf(const Texture& page, bool coarse) {
  return coarse ? page.file.substr(0, page.file.rfind('.')) + "_1x.png" : page.file;
}

/// Each pixel the mean of four, as the device would make it; a full page's rows side by side.
SdlSurface HalfSize(const SDL_Surface& full) {
  SdlSurface half(SDL_CreateRGBSurfaceWithFormat(0, std::max(full.w / 2, 1), std::max(full.h / 2, 1), 32,
                                                 SDL_PIXELFORMAT_RGBA32));
  if (!half) return nullptr;
  const auto* from = static_cast<const uint8_t*>(full.pixels);
  auto* to = static_cast<uint8_t*>(half->pixels);
  ForRowsSideBySide(half->h, kHalfRowsApart, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      const uint8_t* top = from + static_cast<ptrdiff_t>(std::min(2 * y, full.h - 1)) * full.pitch;
      const uint8_t* bottom = from + static_cast<ptrdiff_t>(std::min(2 * y + 1, full.h - 1)) * full.pitch;
      uint8_t* row = to + static_cast<ptrdiff_t>(y) * half->pitch;
      for (int x = 0; x < half->w; ++x) {
        const int left = std::min(2 * x, full.w - 1) * 4, right = std::min(2 * x + 1, full.w - 1) * 4;
        for (int channel = 0; channel < 4; ++channel) {
          const int sum =
              top[left + channel] + top[right + channel] + bottom[left + channel] + bottom[right + channel];
          row[x * 4 + channel] = static_cast<uint8_t>((sum + 2) / 4);
        }
      }
    }
  });
  return half;
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

uint64_t CounterAfter(double seconds) {
  return SDL_GetPerformanceCounter() +
         static_cast<uint64_t>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
}

/// Gives the bound texture its levels, the first of `size`, and room for them and no more: given its levels
/// one by one, the driver would make room for every smaller level down to a texel.
void GiveLevels(int levels, glm::ivec2 size) {
  const auto set = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
  if (levels > 1) set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  if (const auto storage = GlFunction<std::remove_pointer_t<PFNGLTEXSTORAGE2DPROC>>("glTexStorage2D")) {
    return storage(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  }
  const auto image = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
  for (int level = 0; level < levels; ++level) {
    image(GL_TEXTURE_2D, level, GL_RGBA8, std::max(size.x >> level, 1), std::max(size.y >> level, 1), 0,
          GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
}

}  // namespace

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

TextureCache::TextureCache(SDL_Renderer& renderer)
    : renderer_(renderer),
      premultiplied_(SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlend()) == 0),
      opengl_(IsOpenGl(renderer)),
      maker_(opengl_ ? CopyMaker::Open(renderer) : nullptr) {
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  // Left to the first picture, this would run on several threads at once.
  IMG_Init(IMG_INIT_PNG);
}

TextureCache::~TextureCache() { Clear(); }

bool TextureCache::WantsCoarse(const Texture& texture) const {
  return screen_density_ && *screen_density_ <= 1 && texture.density > 1;
}

// Atlases are drawn for dense screens and would shimmer in a small window. SDL knows no mipmaps, so the half
// size goes to OpenGL itself, where that is what SDL draws with. A second level would bleed across the gaps
// between sprites.
bool TextureCache::WantsHalfLevel(const Texture& texture, bool coarse) const {
  return opengl_ && texture.density > 1 && !coarse && screen_density_.value_or(1) < kDensityWithoutHalfLevel;
}

// As the atlas tool rounds it.
glm::ivec2 TextureCache::SizeOf(const Texture& texture, bool coarse) {
  const double shrink = coarse ? texture.density : 1;
  return {static_cast<int>(std::ceil(texture.width / shrink)),
          static_cast<int>(std::ceil(texture.height / shrink))};
}

// With the half size, where it has one: a page whose room were reckoned without it before it is read would
// no longer fit once it is in, and be let go of and read again, over and over.
size_t TextureCache::BytesOf(const Texture& texture, bool coarse) const {
  const glm::ivec2 size = SizeOf(texture, coarse);
  const auto width = static_cast<size_t>(size.x), height = static_cast<size_t>(size.y);
  const size_t half =
      WantsHalfLevel(texture, coarse) ? std::max<size_t>(width / 2, 1) * std::max<size_t>(height / 2, 1) : 0;
  return (width * height + half) * 4;
}

// On a thread of its own for a page from a file, with nothing of the cache's.
TextureCache::Pixels TextureCache::Read(const Source& source, SdlSurface view, bool straight, bool half) {
  const std::string& file = source.file;
  Pixels pixels;
  pixels.full = file.empty() ? std::move(view) : TryReadPngBands(file, source.size, source.bandRows);
  if (!pixels.full) pixels.error = file.empty() ? "the picture is empty" : SDL_GetError();
  if (pixels.full && straight) pixels.full = Unpremultiplied(*pixels.full);
  if (pixels.full && half) pixels.half = HalfSize(*pixels.full);
  // Pixels in memory change often, and only small ones, such as a plain colour, are ever opaque.
  if (pixels.full && (!file.empty() || pixels.full->w * pixels.full->h <= kMostTexelsOfChangingOpacity)) {
    pixels.opaque = OpaqueAreas(*pixels.full);
  }
  return pixels;
}

void TextureCache::Need(const Texture& texture, bool soon) {
  const bool coarse = WantsCoarse(texture);
  auto [place, isNew] = entries_.try_emplace(texture.id);
  Entry& entry = place->second;
  entry.lastUsed = frame_;
  if (!isNew && entry.revision == texture.revision && entry.coarse == coarse) {
    entry.soon = entry.soon || soon;
    return;
  }
  if (!isNew) {
    if (entry.reading.valid()) entry.reading.wait();
    if (entry.making.valid()) entry.making.wait();
    entry.making = {};
    entry.reading = {};
    entry.pixels = {};
    entry.ready = false;
    entry.rowsSent = 0;
  }
  entry.soon = soon;
  std::erase(waiting_, &texture);
  // A new screen needs several pages at once, which are read side by side: its frame holds them all until it
  // is drawn whichever way they are read.
  Start(entry, texture, !texture.file.empty() && ReadsUnderWay() < kMostReadsAtOnce);
}

size_t TextureCache::ReadsUnderWay() const {
  return static_cast<size_t>(
      std::ranges::count_if(entries_, [](const auto& entry) { return entry.second.reading.valid(); }));
}

// A page that cannot start now is asked for again by the next frame.
void TextureCache::NeedSoon(const Texture& texture) {
  const auto found = entries_.find(texture.id);
  const bool current = found != entries_.end() && found->second.revision == texture.revision &&
                       found->second.coarse == WantsCoarse(texture);
  if (!current && !texture.file.empty() && ReadsUnderWay() >= kMostReadsAtOnce) return;
  Need(texture, true);
}

void TextureCache::Start(Entry& entry, const Texture& texture, bool apart) {
  entry.coarse = WantsCoarse(texture);
  entry.revision = texture.revision;
  entry.bytes = BytesOf(texture, entry.coarse);
  entry.file = texture.file.empty() ? "" : FileOf(texture, entry.coarse);
  const bool straight = !premultiplied_, half = WantsHalfLevel(texture, entry.coarse);
  Source source{entry.file, SizeOf(texture, entry.coarse), texture.bandRows};
  if (!apart) {
    entry.pixels = Read(source, ViewOf(texture), straight, half);
    return;
  }
  entry.reading = std::async(std::launch::async, [source = std::move(source), straight, half] {
    Pixels pixels = Read(source, nullptr, straight, half);
    // SDL frees what it keeps for a thread, such as its error text, only for threads of its own.
    SDL_TLSCleanup();
    return pixels;
  });
}

void TextureCache::Prefetch(const Texture& texture) {
  if (!texture.file.empty() && std::ranges::find(expected_, &texture) == expected_.end()) {
    expected_.push_back(&texture);
  }
}

void TextureCache::StartReads() {
  const auto busy = [this] {
    return std::ranges::count_if(entries_, [](const auto& entry) { return !entry.second.ready; });
  };
  while (!waiting_.empty() && static_cast<size_t>(busy()) < kMostReadsAhead) {
    const Texture& texture = *waiting_.front();
    waiting_.pop_front();
    Entry& entry = entries_[texture.id];
    entry.lastUsed = frame_;
    Start(entry, texture, true);
  }
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Need(texture);
  Entry& entry = entries_.at(texture.id);
  if (!entry.ready) Send(entry, UINT64_MAX);
  return entry.copy.get();
}

bool TextureCache::Prepare(Entry& entry) {
  if (entry.reading.valid()) entry.pixels = entry.reading.get();
  SDL_Surface* surface = entry.pixels.full.get();
  if (!surface) {
    if (!entry.file.empty()) Log::Error(fmt::format("Cannot read {}: {}", entry.file, entry.pixels.error));
    return false;
  }
  const glm::ivec2 size(surface->w, surface->h);
  if (entry.copy && entry.size == size) return true;
  // With a half size, GL is given the levels itself: SDL would give the first alone, which the driver would
  // then make again beside the second.
  const glm::ivec2 made = entry.pixels.half ? glm::ivec2(1) : size;
  entry.copy.reset(
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, made.x, made.y));
  if (!entry.copy || (entry.pixels.half && !MakeLevels(*entry.copy, size))) {
    Log::Error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    return false;
  }
  SDL_SetTextureScaleMode(entry.copy.get(), SDL_ScaleModeLinear);
  if (premultiplied_) SDL_SetTextureBlendMode(entry.copy.get(), PremultipliedBlend());
  if (entry.pixels.half) Filter(*entry.copy);
  entry.size = size;
  entry.rowsSent = 0;
  return true;
}

bool TextureCache::Hand(Entry& entry) {
  if (entry.reading.valid()) entry.pixels = entry.reading.get();
  SDL_Surface* surface = entry.pixels.full.get();
  if (!surface) {
    Log::Error(fmt::format("Cannot read {}: {}", entry.file, entry.pixels.error));
    return false;
  }
  // SDL is given a texel, and the other thread the page.
  entry.copy.reset(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
  GLint name = 0;
  if (entry.copy && SDL_GL_BindTexture(entry.copy.get(), nullptr, nullptr) == 0) {
    GlFunction<decltype(glGetIntegerv)>("glGetIntegerv")(GL_TEXTURE_BINDING_2D, &name);
    SDL_GL_UnbindTexture(entry.copy.get());
  }
  if (name == 0) {
    Log::Error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    return false;
  }
  SDL_SetTextureScaleMode(entry.copy.get(), SDL_ScaleModeLinear);
  if (premultiplied_) SDL_SetTextureBlendMode(entry.copy.get(), PremultipliedBlend());
  entry.size = {surface->w, surface->h};
  entry.opaque = std::move(entry.pixels.opaque);
  auto pixels = std::make_shared<Pixels>(std::exchange(entry.pixels, {}));
  entry.making = maker_->Run([pixels, name = static_cast<unsigned>(name)] { MakeCopy(name, *pixels); });
  return true;
}

// On the copy maker's thread.
void TextureCache::MakeCopy(unsigned name, const Pixels& pixels) {
  if (!SDL_GL_GetCurrentContext()) return;
  const auto bind = GlFunction<decltype(glBindTexture)>("glBindTexture");
  const auto setFloat = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
  const auto store = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
  const auto send = GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
  const auto finish = GlFunction<decltype(glFinish)>("glFinish");
  const std::array<const SDL_Surface*, 2> levels{pixels.full.get(), pixels.half.get()};
  const int count = levels[1] ? 2 : 1;
  bind(GL_TEXTURE_2D, name);
  GiveLevels(count, {levels[0]->w, levels[0]->h});
  if (count == 2) setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpnessBias);
  for (int level = 0; level < count; ++level) {
    const SDL_Surface& surface = *levels[level];
    store(GL_UNPACK_ROW_LENGTH, surface.pitch / 4);
    send(GL_TEXTURE_2D, level, 0, 0, surface.w, surface.h, GL_RGBA, GL_UNSIGNED_BYTE, surface.pixels);
  }
  store(GL_UNPACK_ROW_LENGTH, 0);
  bind(GL_TEXTURE_2D, 0);
  finish();
}

// A driver makes room for a texture's smaller levels only where its first level comes while filtering reads
// them. Given later, the half size of a full page would get room of its own, in 8 to 10 ms, and the page
// would be copied over to join it as it is first drawn.
bool TextureCache::MakeLevels(SDL_Texture& copy, glm::ivec2 size) {
  if (SDL_GL_BindTexture(&copy, nullptr, nullptr) != 0) return false;
  GiveLevels(2, size);
  SDL_GL_UnbindTexture(&copy);
  return true;
}

// After SDL, which sets a filter of its own.
void TextureCache::Filter(SDL_Texture& copy) {
  if (SDL_GL_BindTexture(&copy, nullptr, nullptr) != 0) return;
  const auto set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpnessBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SDL_GL_UnbindTexture(&copy);
}

// Straight to GL, as SDL knows of neither the half size nor how large the first level is.
void TextureCache::SendRows(SDL_Texture& copy, int level, const SDL_Surface& surface, int first, int count) {
  if (SDL_GL_BindTexture(&copy, nullptr, nullptr) != 0) return;
  const auto send = GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
  const auto store = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
  store(GL_UNPACK_ROW_LENGTH, surface.pitch / 4);
  send(GL_TEXTURE_2D, level, 0, first, surface.w, count, GL_RGBA, GL_UNSIGNED_BYTE,
       static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(first) * surface.pitch);
  store(GL_UNPACK_ROW_LENGTH, 0);
  SDL_GL_UnbindTexture(&copy);
}

void TextureCache::Send(Entry& entry, uint64_t until) {
  const bool makes = Makes(entry);
  if (makes ? !entry.making.valid() && !Hand(entry)
            : (!entry.copy || entry.rowsSent == 0) && !Prepare(entry)) {
    // Drawn as nothing, and not asked for again.
    entry.pixels = {};
    entry.copy.reset();
    entry.size = {};
    entry.opaque = {};
    entry.ready = true;
    return;
  }
  if (makes) {
    if (until == UINT64_MAX) entry.making.wait();
    if (entry.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    entry.making.get();
    // Bound again, it is drawn from as the other thread left it.
    if (SDL_GL_BindTexture(entry.copy.get(), nullptr, nullptr) == 0) SDL_GL_UnbindTexture(entry.copy.get());
    entry.ready = true;
    return;
  }
  SDL_Surface& surface = *entry.pixels.full;
  while (entry.rowsSent < surface.h) {
    const int rows = std::min(kRowsPerStrip, surface.h - entry.rowsSent);
    if (entry.pixels.half) {
      SendRows(*entry.copy, 0, surface, entry.rowsSent, rows);
    } else {
      const SDL_Rect strip{0, entry.rowsSent, surface.w, rows};
      SDL_UpdateTexture(
          entry.copy.get(), &strip,
          static_cast<uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(strip.y) * surface.pitch,
          surface.pitch);
    }
    entry.rowsSent += rows;
    if (SDL_GetPerformanceCounter() > until) break;
  }
  if (entry.rowsSent < surface.h) return;
  if (SDL_Surface* half = entry.pixels.half.get()) SendRows(*entry.copy, 1, *half, 0, half->h);
  entry.opaque = std::move(entry.pixels.opaque);
  entry.pixels = {};
  entry.ready = true;
}

void TextureCache::EndFrame() {
  KeepToBudget();
  StartReads();
  const uint64_t until = CounterAfter(kSendSecondsPerFrame);
  SendRead(true, CounterAfter(kSendSecondsPerFrameForPanels));
  SendRead(false, until);
  expected_.clear();
  ++frame_;
}

void TextureCache::SendRead(bool soon, uint64_t until) {
  for (auto& [id, entry] : entries_) {
    if (SDL_GetPerformanceCounter() > until) return;
    if (entry.ready || entry.soon != soon ||
        (entry.reading.valid() &&
         entry.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
      continue;
    }
    Send(entry, until);
  }
}

// What has just been drawn, or is on its way, stays. Then what the game expects, in its order, as far as it
// fits; it is read if need be. Then the rest, the latest drawn first, as far as it fits.
void TextureCache::KeepToBudget() {
  const float budget = Budget();
  float total = 0;
  std::unordered_set<uint64_t> kept, expected;
  for (const Texture* texture : expected_) expected.insert(texture->id);
  float lately = 0;
  for (const auto& [id, entry] : entries_) {
    if (!entry.ready || frame_ - entry.lastUsed <= kFramesInUse) {
      kept.insert(id);
      total += static_cast<float>(entry.bytes);
    } else if (frame_ - entry.lastUsed <= kFramesDrawnLately && !expected.contains(id)) {
      lately += static_cast<float>(entry.bytes);
    }
  }
  waiting_.clear();
  for (const Texture* texture : expected_) {
    const auto found = entries_.find(texture->id);
    const float bytes = static_cast<float>(
        found != entries_.end() ? found->second.bytes : BytesOf(*texture, WantsCoarse(*texture)));
    if (kept.contains(texture->id)) continue;
    // A page yet to be read waits for the room of those drawn lately that the game does not expect, which
    // may well come back; and one that it expects later may not take the room that this one waits for.
    if (total + (found == entries_.end() ? lately : 0) + bytes > budget) break;
    kept.insert(texture->id);
    total += bytes;
    if (found == entries_.end()) waiting_.push_back(texture);
  }
  std::vector<std::pair<int64_t, uint64_t>> rest;
  for (const auto& [id, entry] : entries_) {
    if (!kept.contains(id)) rest.emplace_back(entry.lastUsed, id);
  }
  std::ranges::sort(rest, std::greater());
  for (const auto& [lastUsed, id] : rest) {
    const float bytes = static_cast<float>(entries_.at(id).bytes);
    if (total + bytes <= budget) {
      total += bytes;
    } else {
      entries_.erase(id);
    }
  }
}

// In bytes: a coarse page has a pixel to a UI unit, a full one up to two each way.
float TextureCache::Budget() const {
  constexpr float kMostDensity = 2;
  if (screen_density_.value_or(1) <= 1) return kAreaBudget * 4;
  return kDenseAreaBudget * 4 * kMostDensity * kMostDensity;
}

const OpaqueAreas* TextureCache::OpaqueAreasOf(const Texture& texture) const {
  const auto found = entries_.find(texture.id);
  if (found == entries_.end() || !found->second.ready) return nullptr;
  return &found->second.opaque;
}

bool TextureCache::IsReady(const Texture& texture) const {
  const auto found = entries_.find(texture.id);
  return found != entries_.end() && found->second.ready && found->second.revision == texture.revision;
}

size_t TextureCache::ResidentBytes() const {
  size_t bytes = 0;
  for (const auto& [id, entry] : entries_) bytes += entry.bytes;
  return bytes;
}

void TextureCache::Clear() {
  waiting_.clear();
  expected_.clear();
  for (auto& [id, entry] : entries_) {
    if (entry.reading.valid()) entry.reading.wait();
    if (entry.making.valid()) entry.making.wait();
  }
  entries_.clear();
}

}  // namespace velmorra
