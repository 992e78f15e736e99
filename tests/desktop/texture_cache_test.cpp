#include "desktop/video/texture_cache.h"

#include <SDL_opengl.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "desktop/video/offscreen.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

/// 4 MB of plain pixels in memory: nine nearly fill the budget on a screen that is not dense.
std::vector<std::unique_ptr<Texture>> PagesInMemory(int count) {
  std::vector<std::unique_ptr<Texture>> pages;
  for (int i = 0; i < count; ++i) {
    pages.push_back(std::make_unique<Texture>(
        Texture{.width = 1024, .height = 1024, .pixels = std::vector<uint8_t>(1024 * 1024 * 4, 255)}));
  }
  return pages;
}

class TextureCacheTest : public testing::Test {
 protected:
  TextureCacheTest() { Resources::SetRoots({VELMORRA_SHARE "/assets"}); }

  // The offscreen renderer keeps the video running; the cache gets a renderer of its own.
  Offscreen video_;
  SdlWindow window_{SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{SDL_CreateRenderer(window_.get(), -1, 0)};
};

TEST_F(TextureCacheTest, ReadsAnExpectedPageBetweenFramesUntilItCanBeDrawnAtOnce) {
  for (const float density : {0.8f, 1.7f}) {
    TextureCache cache(*renderer_);
    cache.SetScreenDensity(density);
    const Texture& page = *Picture::Get("ui/card")->texture;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int frames = 0;
    while (!cache.IsReady(page) && std::chrono::steady_clock::now() < deadline) {
      cache.Prefetch(page);
      cache.EndFrame();
      ++frames;
    }
    ASSERT_TRUE(cache.IsReady(page)) << density;
    // It took more than a frame, and on a dense screen it is at full size, without the half size.
    EXPECT_GT(frames, 1);
    const size_t side = density > 1 ? 1 : 2;
    EXPECT_EQ(cache.ResidentBytes(), page.width / side * (page.height / side) * 4) << density;
    EXPECT_NE(cache.Get(page), nullptr);
  }
}

TEST_F(TextureCacheTest, APageThatCannotBeReadIsLoggedOnceAndDrawnAsNothing) {
  TextureCache cache(*renderer_);
  cache.SetScreenDensity(1);
  const Texture missing{.file = "Atlas/nothing_here.png", .width = 8, .height = 8};
  const int errors = Log::ErrorCount();
  cache.Need(missing);
  EXPECT_EQ(cache.Get(missing), nullptr);
  cache.EndFrame();
  EXPECT_EQ(cache.Get(missing), nullptr);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(TextureCacheTest, KeepsWhatIsDrawnAndLetsGoOfTheLongestUnusedBeyondTheBudget) {
  TextureCache cache(*renderer_);
  cache.SetScreenDensity(1);
  // Bigger together than the budget on a screen that is not dense.
  const auto pages = PagesInMemory(12);
  for (const auto& page : pages) EXPECT_NE(cache.Get(*page), nullptr);
  cache.EndFrame();
  EXPECT_EQ(cache.ResidentBytes(), 12u << 22) << "all drawn just now";
  for (int frame = 0; frame < 90; ++frame) {
    cache.Get(*pages.back());
    cache.EndFrame();
  }
  EXPECT_LT(cache.ResidentBytes(), 12u << 22);
  EXPECT_TRUE(cache.IsReady(*pages.back()));
  EXPECT_FALSE(cache.IsReady(*pages.front()));
}

TEST_F(TextureCacheTest, ANewScreensPagesTakeTheRoomOfTheOldOnesBeforeTheyAreSent) {
  TextureCache cache(*renderer_);
  cache.SetScreenDensity(1);
  const auto old = PagesInMemory(9), fresh = PagesInMemory(9);
  for (const auto& page : old) cache.Get(*page);
  for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.ResidentBytes(), 9u << 22) << "within the budget, the old screen's pages stay";

  for (const auto& page : fresh) cache.Need(*page);
  cache.MakeRoom();
  EXPECT_EQ(cache.ResidentBytes(), 9u << 22);
  for (const auto& page : fresh) EXPECT_NE(cache.Get(*page), nullptr);
  EXPECT_FALSE(cache.IsReady(*old.front()));
}

TEST_F(TextureCacheTest, AnExpectedPageThatWaitsForRoomKeepsItFromThePagesExpectedAfterIt) {
  TextureCache cache(*renderer_);
  cache.SetScreenDensity(1);
  // Drawn, they leave room for the small page but not for the big one.
  const auto drawn = PagesInMemory(9);
  const Texture& big = *Picture::Get("ui/app_icon")->texture;
  const Texture& small = *Picture::Get("garden/shelf")->texture;
  const auto frame = [&](bool drawing) {
    for (const auto& page : drawn) {
      if (drawing) cache.Get(*page);
    }
    cache.Prefetch(big);
    cache.Prefetch(small);
    cache.EndFrame();
  };
  // Long enough to read either of them.
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
       std::chrono::steady_clock::now() < until;) {
    frame(true);
  }
  EXPECT_FALSE(cache.IsReady(big));
  EXPECT_FALSE(cache.IsReady(small));

  // For a second the pages drawn last keep their room from any that would have to be read.
  for (int i = 0; i < Time::kFramesPerSecond / 2; ++i) {
    frame(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(cache.IsReady(big));
  EXPECT_TRUE(cache.IsReady(*drawn.front()));

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!(cache.IsReady(big) && cache.IsReady(small)) && std::chrono::steady_clock::now() < deadline) {
    frame(false);
  }
  EXPECT_TRUE(cache.IsReady(big));
  EXPECT_TRUE(cache.IsReady(small));
}

/// A renderer that draws with OpenGL, which is the one that gets half sizes.
class OpenGlTextureCacheTest : public TextureCacheTest {
 protected:
  OpenGlTextureCacheTest() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    opengl_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }

  SdlWindow window_{SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> opengl_;
};

TEST_F(OpenGlTextureCacheTest, AFullPageOnAScreenALittleDenseGetsAHalfSizeOfTheMeansOfFour) {
  ASSERT_TRUE(opengl_);
  TextureCache cache(*opengl_);
  cache.SetScreenDensity(1.2f);
  // Two by two texels of premultiplied colour, each square made of four different ones.
  Texture page{.width = 4, .height = 2, .density = 2};
  for (int texel = 0; texel < 8; ++texel) {
    const auto level = static_cast<uint8_t>(texel * 30);
    page.pixels.insert(page.pixels.end(), {level, static_cast<uint8_t>(level / 2), 0, 240});
  }
  SDL_Texture* copy = cache.Get(page);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(SDL_GL_BindTexture(copy, nullptr, nullptr), 0);
  std::array<uint8_t, 8> half{};
  const auto read = reinterpret_cast<void (*)(GLenum, GLint, GLenum, GLenum, void*)>(
      SDL_GL_GetProcAddress("glGetTexImage"));
  read(GL_TEXTURE_2D, 1, GL_RGBA, GL_UNSIGNED_BYTE, half.data());
  std::vector<uint8_t> full(page.pixels.size());
  read(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, full.data());
  SDL_GL_UnbindTexture(copy);
  // Texels 0, 1, 4 and 5 make the first; 2, 3, 6 and 7 the second.
  EXPECT_THAT(half, testing::ElementsAre(75, 38, 0, 240, 135, 68, 0, 240));
  EXPECT_EQ(full, page.pixels);
}

// A page from a file is made on a thread of its own, which leaves it, half size and all, for this one to
// draw.
TEST_F(OpenGlTextureCacheTest, APageReadAheadIsMadeElsewhereWithItsHalfSizeAndDrawnFromHere) {
  ASSERT_TRUE(opengl_);
  TextureCache cache(*opengl_);
  cache.SetScreenDensity(1.2f);
  const Texture& page = *Picture::Get("ui/card")->texture;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!cache.IsReady(page) && std::chrono::steady_clock::now() < deadline) {
    cache.Prefetch(page);
    cache.EndFrame();
  }
  ASSERT_TRUE(cache.IsReady(page));
  SDL_Texture* copy = cache.Get(page);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(SDL_GL_BindTexture(copy, nullptr, nullptr), 0);
  const auto size = reinterpret_cast<void (*)(GLenum, GLint, GLenum, GLint*)>(
      SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
  const auto read = reinterpret_cast<void (*)(GLenum, GLint, GLenum, GLenum, void*)>(
      SDL_GL_GetProcAddress("glGetTexImage"));
  std::array<GLint, 4> sides{};
  size(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &sides[0]);
  size(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &sides[1]);
  size(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &sides[2]);
  size(GL_TEXTURE_2D, 1, GL_TEXTURE_HEIGHT, &sides[3]);
  EXPECT_THAT(sides, testing::ElementsAre(page.width, page.height, page.width / 2, page.height / 2));
  std::vector<uint8_t> full(static_cast<size_t>(sides[0]) * sides[1] * 4);
  std::vector<uint8_t> half(static_cast<size_t>(sides[2]) * sides[3] * 4);
  read(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, full.data());
  read(GL_TEXTURE_2D, 1, GL_RGBA, GL_UNSIGNED_BYTE, half.data());
  SDL_GL_UnbindTexture(copy);
  // The page has ink, and each texel of its half size is the mean of four of the full size.
  size_t inked = 0, unlike = 0;
  for (int y = 0; y < sides[3]; ++y) {
    for (int x = 0; x < sides[2]; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        const auto at = [&](int column, int row) {
          return full[(static_cast<size_t>(row) * sides[0] + column) * 4 + channel];
        };
        const int mean =
            (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) /
            4;
        const uint8_t made = half[(static_cast<size_t>(y) * sides[2] + x) * 4 + channel];
        if (std::abs(made - mean) > 1) ++unlike;
        if (channel == 3 && made > 0) ++inked;
      }
    }
  }
  EXPECT_GT(inked, half.size() / 40);
  EXPECT_EQ(unlike, 0);
}

// On a screen a little dense, OpenGL also gets a half size of each full page; that takes room too.
TEST_F(OpenGlTextureCacheTest, AnExpectedPageThatFitsOnlyWithoutItsHalfSizeIsNotReadOverAndOver) {
  ASSERT_TRUE(opengl_);
  TextureCache cache(*opengl_);
  cache.SetScreenDensity(1.2f);
  // The drawn pages leave room for the expected one at full size and for half of its half size.
  const Texture& expected = *Picture::Get("ui/card")->texture;
  ASSERT_GT(expected.density, 1);
  const size_t full = static_cast<size_t>(expected.width) * expected.height * 4;
  const size_t drawnBytes = static_cast<size_t>(cache.Budget()) - full - full / 8;
  auto drawn = PagesInMemory(static_cast<int>(drawnBytes >> 22));
  const int rest = static_cast<int>(drawnBytes % (1 << 22) / 4096);
  drawn.push_back(std::make_unique<Texture>(
      Texture{.width = 1024, .height = rest, .pixels = std::vector<uint8_t>(rest * 4096, 255)}));
  int lettingsGo = 0;
  bool wasReady = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < until) {
    for (const auto& page : drawn) cache.Get(*page);
    cache.Prefetch(expected);
    cache.MakeRoom();
    cache.EndFrame();
    if (wasReady && !cache.IsReady(expected)) ++lettingsGo;
    wasReady = cache.IsReady(expected);
  }
  EXPECT_EQ(lettingsGo, 0);
  EXPECT_LE(cache.ResidentBytes(), cache.Budget());
}

}  // namespace
}  // namespace velmorra
