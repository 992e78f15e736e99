#include "desktop/video/opaque_areas.h"

#include <gmock/gmock.h>

#include "desktop/video/sdl.h"

namespace velmorra {
namespace {

// 64 texels square: opaque on the left half, half covered on the right.
SdlSurface HalfOpaque() {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < 64; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < 64; ++x) row[x * 4 + 3] = x < 32 ? 255 : 128;
  }
  return surface;
}

TEST(OpaqueAreasTest, CoversOnlyWhereEveryTexelThatFilteringReadsIsOpaque) {
  const SdlSurface surface = HalfOpaque();
  const OpaqueAreas opaque(*surface);
  const struct {
    Rect uv;
    bool covers;
  } kCases[] = {
      {{Vec2(0.1f, 0.1f), Vec2(0.4f, 0.9f)}, true},
      // From the page's edge, where filtering clamps.
      {{Vec2(0, 0), Vec2(0.45f, 1)}, true},
      // Two texels short of the boundary, which filtering reaches.
      {{Vec2(0.1f, 0.1f), Vec2(30.5f / 64, 0.9f)}, false},
      {{Vec2(0.4f, 0.1f), Vec2(0.6f, 0.9f)}, false},
      {{Vec2(0.7f, 0.1f), Vec2(0.9f, 0.9f)}, false},
      {{Vec2(0.2f, 0.2f), Vec2(0.2f, 0.5f)}, false},
  };
  for (const auto& [uv, covers] : kCases) {
    EXPECT_EQ(opaque.Covers(uv), covers) << uv.min.x << " " << uv.min.y << " " << uv.max.x << " " << uv.max.y;
  }
  EXPECT_FALSE(OpaqueAreas().Covers({Vec2(0), Vec2(1)}));
}

// A page's rows are looked through side by side: a texel near the end of any of them counts.
TEST(OpaqueAreasTest, FindsAClearTexelInAnyRowOfATallPage) {
  constexpr int kSide = 64, kRows = 1000;
  for (const int clearRow : {0, 255, 256, 511, 999}) {
    SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kRows, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < kRows; ++y) {
      auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < kSide; ++x) row[x * 4 + 3] = y == clearRow && x == kSide - 1 ? 0 : 255;
    }
    const OpaqueAreas opaque(*surface);
    const float clear = (clearRow + 0.5f) / kRows;
    EXPECT_FALSE(opaque.Covers({Vec2(0.9f, clear), Vec2(1, clear + 0.5f / kRows)})) << clearRow;
    EXPECT_TRUE(opaque.Covers({Vec2(0, clear), Vec2(0.5f, clear + 0.5f / kRows)})) << clearRow;
  }
}

}  // namespace
}  // namespace velmorra
