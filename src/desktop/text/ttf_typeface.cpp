#include "desktop/text/ttf_typeface.h"

#include <SDL_ttf.h>

#include <cmath>
#include <mutex>
#include <unordered_map>

#include "desktop/system/mapped_file.h"

namespace velmorra {
namespace {

/// SDL_ttf measures in whole pixels, so measures are taken at a great size.
constexpr int kMeasureSize = 1000;
/// It also strokes by whole pixels, so glyphs are drawn at twice their size and halved.
constexpr int kOversample = 2;
/// A font waiting to draw is kept at a small size.
constexpr int kRestingSize = 8;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Keeps SDL_ttf, which counts its users, set up.
struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
};

/// SDL_ttf opens and closes every font through one FreeType library, which takes one at a time; a font open
/// draws on one thread at a time.
std::mutex opening;

FontHandle Open(const MappedFile& file, int index) {
  const std::lock_guard lock(opening);
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  FontHandle font(bytes ? TTF_OpenFontIndexRW(bytes, SDL_TRUE, kMeasureSize, index) : nullptr, TTF_CloseFont);
  if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

/// Coverage with a byte a pixel, cut down to its ink.
class Ink {
 public:
  Ink(TTF_Font& font, char32_t character, int outline) {
    TTF_SetFontOutline(&font, outline);
    // From black to white, the palette's indices are the coverage.
    surface_.reset(TTF_RenderGlyph32_Shaded(&font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface_) return;
    glm::ivec2 min(surface_->w, surface_->h);
    glm::ivec2 max(0);
    for (int y = 0; y < surface_->h; ++y) {
      for (int x = 0; x < surface_->w; ++x) {
        if (Pixel({x, y}) == 0) continue;
        min = glm::min(min, {x, y});
        max = glm::max(max, {x + 1, y + 1});
      }
    }
    origin_ = min;
    size_ = glm::max(max - min, 0);
  }

  glm::ivec2 Size() const { return size_; }
  /// 0 outside the ink.
  int At(glm::ivec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y ? Pixel(origin_ + p) : 0;
  }

 private:
  uint8_t Pixel(glm::ivec2 p) const {
    return static_cast<const uint8_t*>(surface_->pixels)[p.y * surface_->pitch + p.x];
  }

  Surface surface_{nullptr, SDL_FreeSurface};
  glm::ivec2 origin_{0};
  glm::ivec2 size_{0};
};

/// The letter with the stroke along its edge laid over it, at its true size.
GlyphImage Merge(const Ink& letter, const Ink& stroke) {
  const glm::ivec2 inset = (stroke.Size() - letter.Size()) / 2;
  GlyphImage image;
  image.width = (stroke.Size().x + kOversample - 1) / kOversample;
  image.height = (stroke.Size().y + kOversample - 1) / kOversample;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      int sum = 0;
      for (int i = 0; i < kOversample * kOversample; ++i) {
        const glm::ivec2 p = glm::ivec2(x, y) * kOversample + glm::ivec2(i % kOversample, i / kOversample);
        sum += std::max(stroke.At(p), letter.At(p - inset));
      }
      image.coverage.push_back(static_cast<uint8_t>(sum / (kOversample * kOversample)));
    }
  }
  return image;
}

class TtfTypeface final : public Typeface {
 public:
  TtfTypeface(const std::string& file, int index) : file_(file), index_(index), measure_(Open(file_, index)) {
    if (FontHandle draw = Open(file_, index)) draws_.push_back(std::move(draw));
  }
  ~TtfTypeface() override {
    const std::lock_guard lock(opening);
    draws_.clear();
    measure_.reset();
  }
  TtfTypeface(const TtfTypeface&) = delete;
  TtfTypeface& operator=(const TtfTypeface&) = delete;
  bool IsOpen() const { return measure_ && !draws_.empty(); }

  bool Has(char32_t character) override { return Measure(character).present; }
  float Advance(char32_t character) override { return Measure(character).advance; }

  float Kerning(char32_t left, char32_t right) override {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measure_.get(), left, right)) / kMeasureSize;
  }

  GlyphImage Render(char32_t character, int pixelsPerEm, float spread) override {
    FontHandle draw = TakeDrawingFont();
    if (!draw) return {};
    TTF_SetFontSize(draw.get(), pixelsPerEm * kOversample);
    const Ink letter(*draw, character, 0);
    const Ink stroke(*draw, character, static_cast<int>(std::lround(spread * kOversample)));
    GiveBack(std::move(draw));
    GlyphImage image = Merge(letter, stroke);
    // A stroke grows a glyph evenly, so the middle of its ink stays where it is.
    const Vec2 half = Vec2(stroke.Size()) / (2.f * kOversample);
    image.topLeft = Measure(character).middle * static_cast<float>(pixelsPerEm) + Vec2(-half.x, half.y);
    return image;
  }

 private:
  /// In ems.
  struct Metrics {
    bool present = false;
    float advance = 0;
    Vec2 middle{0};
  };

  /// One for each thread that draws at once.
  FontHandle TakeDrawingFont() {
    {
      const std::lock_guard lock(drawing_);
      if (!draws_.empty()) {
        FontHandle draw = std::move(draws_.back());
        draws_.pop_back();
        return draw;
      }
    }
    return Open(file_, index_);
  }

  void GiveBack(FontHandle draw) {
    // A font keeps the glyphs that it drew until its size changes, which the next drawing does anyway.
    TTF_SetFontSize(draw.get(), kRestingSize);
    const std::lock_guard lock(drawing_);
    draws_.push_back(std::move(draw));
  }

  Metrics Measure(char32_t character) {
    const std::lock_guard lock(measuring_);
    const auto [place, isNew] = metrics_.try_emplace(character);
    int left, right, bottom, top, advance;
    if (isNew && TTF_GlyphIsProvided32(measure_.get(), character) &&
        TTF_GlyphMetrics32(measure_.get(), character, &left, &right, &bottom, &top, &advance) == 0) {
      // Some fonts list characters that they leave blank.
      place->second = {right > left, static_cast<float>(advance) / kMeasureSize,
                       Vec2(left + right, bottom + top) / (2.f * kMeasureSize)};
    }
    return place->second;
  }

  Library library_;
  /// An open stream would share its position with every forked copy of the process.
  MappedFile file_;
  int index_;
  std::mutex measuring_;
  FontHandle measure_;
  std::unordered_map<char32_t, Metrics> metrics_;
  std::mutex drawing_;
  std::vector<FontHandle> draws_;
};

}  // namespace

std::unique_ptr<Typeface> OpenTypeface(const std::string& file, int index) {
  auto typeface = std::make_unique<TtfTypeface>(file, index);
  return typeface->IsOpen() ? std::move(typeface) : nullptr;
}

}  // namespace velmorra
