#include <fmt/core.h>
#include <gmock/gmock.h>

#include "desktop/system/temporary_folder.h"
#include "desktop/video/offscreen.h"
#include "desktop/video/png.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

using Bytes = std::array<uint8_t, 4>;

constexpr Vec2 kScreen{30, 10};

/// Covers the top half of a third of the screen.
void AddPatch(DrawList::Batch& batch, int third, Bytes color) {
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    batch.vertices.push_back({(corner + Vec2(third, 0)) * Vec2(10, 5), color, corner});
  }
}

void ExpectPixel(const Texture& picture, int x, int y, Bytes expected) {
  for (int channel = 0; channel < 4; ++channel) {
    EXPECT_NEAR(picture.pixels.at((y * picture.width + x) * 4 + channel), expected[channel], 3)
        << x << ", " << y;
  }
}

class RendererTest : public testing::TestWithParam<const char*> {
 protected:
  RendererTest() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam()); }
  ~RendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

TEST_P(RendererTest, CoversFadesAndAddsLightAndFollowsChangedPixels) {
  Texture texture{.width = 1, .height = 1, .pixels = {255, 255, 255, 255}};
  DrawList list{.screenSize = kScreen, .background = Color::Hex(0x000080), .batches = {{&texture}}};
  AddPatch(list.batches[0], 0, {255, 0, 0, 255});
  AddPatch(list.batches[0], 1, {128, 0, 0, 128});
  AddPatch(list.batches[0], 2, {128, 0, 0, 0});

  Offscreen offscreen;
  const Texture picture = offscreen.renderer().Capture(list, kScreen * 2.f);
  ExpectPixel(picture, 5, 7, {255, 0, 0, 255});
  ExpectPixel(picture, 25, 7, {128, 0, 64, 255});
  ExpectPixel(picture, 45, 7, {128, 0, 128, 255});
  ExpectPixel(picture, 5, 15, {0, 0, 128, 255});

  texture.pixels = {128, 128, 128, 128};
  ++texture.revision;
  ExpectPixel(offscreen.renderer().Capture(list, kScreen * 2.f), 5, 7, {128, 0, 64, 255});
}

// Big enough to be drawn without blending where the picture is opaque.
void AddWideQuad(DrawList::Batch& batch, Vec2 uvMax, Bytes color) {
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    batch.vertices.push_back({corner * Vec2(100, 100), color, corner * uvMax});
  }
}

// Only a renderer that filters between texels draws opaque parts without blending.
TEST(OpenGlRendererTest, AnOpaquePictureCoversAsBlendingWouldAndItsFilteredEdgeStillBlends) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  constexpr Vec2 kSquare{100, 100};
  // Opaque orange on the left half, nothing on the right.
  Texture texture{.width = 64, .height = 64};
  for (int texel = 0; texel < 64 * 64; ++texel) {
    const bool left = texel % 64 < 32;
    texture.pixels.insert(texture.pixels.end(),
                          {uint8_t(left ? 255 : 0), uint8_t(left ? 128 : 0), 0, uint8_t(left ? 255 : 0)});
  }
  DrawList list{.screenSize = kSquare, .background = Color::Hex(0x0000ff), .batches = {{&texture}}};
  AddWideQuad(list.batches[0], Vec2(0.125f, 1), {128, 128, 128, 255});
  Offscreen offscreen;
  ExpectPixel(offscreen.renderer().Capture(list, kSquare * 2.f), 100, 100, {128, 64, 0, 255});

  // Filtering up to the edge of the left column reads the empty one, where the blue shows through.
  list.batches[0].vertices.clear();
  AddWideQuad(list.batches[0], Vec2(0.5f, 1), {255, 255, 255, 255});
  ExpectPixel(offscreen.renderer().Capture(list, kSquare * 2.f), 199, 100, {147, 74, 108, 255});
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

INSTANTIATE_TEST_SUITE_P(Drivers, RendererTest, testing::Values("opengl", "software"),
                         [](const auto& driver) { return driver.param; });

// A panel that comes on show waits for its page to be read, while the rest of the frame is drawn.
TEST(RendererRevealTest, APanelComesOnShowOnceItsPageIsInWhileTheRestIsDrawnMeanwhile) {
  TemporaryFolder folder;
  Resources::SetRoots({folder.path().string()});
  Texture green{.width = 2, .height = 2};
  for (int texel = 0; texel < 4; ++texel) green.pixels.insert(green.pixels.end(), {0, 255, 0, 255});
  ASSERT_TRUE(WritePng(green, (folder.path() / "panel.png").string()));
  const Texture page{.file = "panel.png", .width = 2, .height = 2};
  Texture white{.width = 1, .height = 1, .pixels = {255, 255, 255, 255}};
  constexpr uint64_t kPanel = 7;
  DrawList list{.screenSize = kScreen, .background = Color::Hex(0x000080), .batches = {{&white}, {&page}}};
  AddPatch(list.batches[0], 0, {255, 0, 0, 255});
  AddPatch(list.batches[1], 1, {255, 255, 255, 255});
  list.batches[1].reveal = kPanel;
  list.reveals = {{kPanel}};

  Offscreen offscreen;
  Renderer& renderer = offscreen.renderer();
  Texture shown = renderer.Capture(list, kScreen * 2.f, true);
  ExpectPixel(shown, 5, 7, {255, 0, 0, 255});
  ExpectPixel(shown, 25, 7, {0, 0, 128, 255});
  // Captured whole, the frame waits for the page.
  ExpectPixel(renderer.Capture(list, kScreen * 2.f), 25, 7, {0, 255, 0, 255});

  // Read by now, the page is drawn as soon as the panel comes on show again.
  const DrawList without{.screenSize = kScreen, .background = list.background, .batches = {list.batches[0]}};
  renderer.Capture(without, kScreen * 2.f, true);
  shown = renderer.Capture(list, kScreen * 2.f, true);
  ExpectPixel(shown, 25, 7, {0, 255, 0, 255});
  Resources::SetRoots({});
}

}  // namespace
}  // namespace velmorra
