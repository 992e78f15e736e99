/*
 * Writes small PNG pictures to a temporary folder and reads them back as pages, either joined from
 * numbered bands or taken from a single file. The folder is made the resource root for the length
 * of each test, so pages are asked for by bare name. Failures are expected as a null surface with
 * the reason in SDL's error text.
 */
#include "desktop/video/png.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "desktop/system/temporary_folder.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

/// Opaque, so that its colours are the same with alpha multiplied in or not; each pixel tells its row.
Texture Rows(int width, int height, int firstRow = 0) {
  Texture picture{.width = width, .height = height};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red tells the row and green the column, so a band in the wrong place or a shifted row
      // changes the bytes. Both are cut to a byte and would repeat after 256.
      const std::array<uint8_t, 4> pixel{static_cast<uint8_t>(firstRow + y), static_cast<uint8_t>(x), 7, 255};
      picture.pixels.insert(picture.pixels.end(), pixel.begin(), pixel.end());
    }
  }
  return picture;
}

class PngBandsTest : public testing::Test {
 protected:
  PngBandsTest() { Resources::SetRoots({folder_.path().string()}); }
  ~PngBandsTest() override { Resources::SetRoots({}); }

  void WriteBand(int band, int height, int firstRow, int width = 5) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(WritePng(Rows(width, height, firstRow),
                         (folder_.path() / fmt::format("page.{}.png", band)).string()));
  }

  TemporaryFolder folder_;
};

TEST_F(PngBandsTest, APageInBandsReadsAsTheWholeAndAShortOneAsItsOwnFile) {
  // Ten rows in bands of 4 make 4, 4 and 2. The first rows 0, 4 and 8 carry the numbering on, so
  // the joined page must equal Rows(5, 10).
  WriteBand(0, 4, 0);
  WriteBand(1, 4, 4);
  WriteBand(2, 2, 8);
  const SdlSurface page = TryReadPngBands("page.png", {5, 10}, 4);
  ASSERT_NE(page, nullptr) << SDL_GetError();
  const Texture whole = Rows(5, 10);
  for (int y = 0; y < 10; ++y) {
    // A surface's rows may be padded beyond their 5 * 4 = 20 bytes, so each is found by the pitch
    // and compared alone.
    const auto* row = static_cast<const uint8_t*>(page->pixels) + static_cast<ptrdiff_t>(y) * page->pitch;
    EXPECT_TRUE(std::equal(row, row + 20, whole.pixels.begin() + y * 20)) << "row " << y;
  }

  // Three rows fit in one band of 4, so the page is read from short.png without a band number.
  ASSERT_TRUE(WritePng(Rows(5, 3), (folder_.path() / "short.png").string()));
  const SdlSurface single = TryReadPngBands("short.png", {5, 3}, 4);
  ASSERT_NE(single, nullptr) << SDL_GetError();
  EXPECT_EQ(single->h, 3);
}

TEST_F(PngBandsTest, AMissingBandOrOneOfAnotherSizeFailsWithItsName) {
  // The bands written, as width x height, of a page of 5 x 8 in bands of 4 rows.
  const struct {
    std::vector<std::pair<int, int>> bands;
    const char* error;
  } cases[] = {
      {{{5, 4}}, "page.1.png: no such file"},
      {{{5, 4}, {5, 3}}, "page.1.png has 5 x 3 pixels, not 5 x 4"},
      {{{6, 4}, {5, 4}}, "page.0.png has 6 x 4 pixels, not 5 x 4"},
  };
  for (const auto& row : cases) {
    // Left in place, a band from an earlier case could fill the gap that a later case means to
    // leave.
    for (const auto& file : std::filesystem::directory_iterator(folder_.path()))
      std::filesystem::remove(file);
    for (size_t band = 0; band < row.bands.size(); ++band) {
      const auto [width, height] = row.bands[band];
      WriteBand(static_cast<int>(band), height, 0, width);
    }
    EXPECT_EQ(TryReadPngBands("page.png", {5, 8}, 4), nullptr) << row.error;
    EXPECT_EQ(std::string(SDL_GetError()), row.error);
  }
}

}  // namespace
}  // namespace velmorra
