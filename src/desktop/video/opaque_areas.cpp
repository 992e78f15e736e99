/*
 * Marks which blocks of a page are wholly opaque, then sums the marks into a table. Covers widens
 * a part of the page to whole blocks and compares the opaque ones with their number, which takes
 * four lookups whatever the size of the part.
 */
#include "desktop/video/opaque_areas.h"

#include <algorithm>

#include "desktop/video/side_by_side.h"

namespace velmorra {

// Counts of blocks are rounded up: a width of 40 gives 3 columns, the last only 8 texels wide.
OpaqueAreas::OpaqueAreas(const SDL_Surface& surface)
    : width_(surface.w),
      height_(surface.h),
      columns_((surface.w + kBlock - 1) / kBlock),
      rows_((surface.h + kBlock - 1) / kBlock) {
  // Each block starts as opaque, and one texel that is not clears it. Threads write without a
  // lock, because their shares of rows are whole blocks and so never meet in one.
  std::vector<uint8_t> opaque(static_cast<size_t>(columns_) * rows_, 1);
  // Whole rows of blocks to each thread.
  ForRowsSideBySide(height_, kRowsApart, [&](int first, int last) {
    for (int y = first; y < last; ++y) {
      const auto* row =
          static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
      uint8_t* blocks = opaque.data() + static_cast<ptrdiff_t>(y / kBlock) * columns_;
      for (int x = 0; x < width_; ++x) {
        if (row[x * 4 + 3] != 255) blocks[x / kBlock] = 0;
      }
    }
  });
  // An extra row and column of zeros spare the sums a special case at the top and left edges.
  const int stride = columns_ + 1;
  sums_.assign(static_cast<size_t>(stride) * (rows_ + 1), 0);
  for (int y = 0; y < rows_; ++y) {
    for (int x = 0; x < columns_; ++x) {
      // The sums above and to the left both contain the part diagonally before the block, so that
      // is taken off once.
      sums_[(y + 1) * stride + x + 1] =
          static_cast<uint32_t>(opaque[y * columns_ + x] + sums_[y * stride + x + 1] +
                                sums_[(y + 1) * stride + x] - sums_[y * stride + x]);
    }
  }
}

int OpaqueAreas::Opaque(int left, int top, int right, int bottom) const {
  const int stride = columns_ + 1;
  // `right` and `bottom` are exclusive.
  return sums_[bottom * stride + right] - sums_[top * stride + right] - sums_[bottom * stride + left] +
         sums_[top * stride + left];
}

bool OpaqueAreas::Covers(const Rect& uv) const {
  if (sums_.empty() || uv.Empty()) return false;
  const Vec2 size(width_, height_);
  // Filtering clamps at the page's edge, so what lies past it is the edge itself.
  const glm::ivec2 first =
      glm::clamp(glm::ivec2(glm::floor(uv.min * size - kReach)), glm::ivec2(0), glm::ivec2(width_, height_));
  const glm::ivec2 last =
      glm::clamp(glm::ivec2(glm::ceil(uv.max * size + kReach)), glm::ivec2(0), glm::ivec2(width_, height_));
  // Without this, a part wholly outside the page would span no blocks, and 0 opaque of 0 would
  // pass as covered.
  if (last.x <= first.x || last.y <= first.y) return false;
  // Texels 10 to 40 touch blocks 0 to 2: `from` is 10 / 16 = 0, and `to` is 55 / 16 = 3,
  // exclusive.
  const glm::ivec2 from = first / kBlock, to = (last + kBlock - 1) / kBlock;
  return Opaque(from.x, from.y, to.x, to.y) == (to.x - from.x) * (to.y - from.y);
}

}  // namespace velmorra
