#pragma once

#include <SDL_surface.h>

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace velmorra {

/// Where a page is wholly opaque, in blocks of texels. A picture drawn from such a part at full alpha hides
/// what lies under it, so it can be drawn without blending, which a software rasteriser does several times
/// faster, to the same pixels.
class OpaqueAreas {
 public:
  OpaqueAreas() = default;
  /// Of premultiplied or straight RGBA pixels.
  explicit OpaqueAreas(const SDL_Surface& surface);

  /// Whether every texel that filtering may read for this part of the page, in texture coordinates, is
  /// opaque: a half-size level too.
  bool Covers(const Rect& uv) const;

 private:
  static constexpr int kBlock = 16;
  /// A page's rows are looked through on several threads, each this many, a whole number of blocks.
  static constexpr int kRowsApart = 16 * kBlock;
  /// Beyond the part, what bilinear filtering of the full and the half size reaches.
  static constexpr float kReach = 2;

  int Opaque(int left, int top, int right, int bottom) const;

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  /// Summed over the blocks above and to the left: a block counts 1 when all its texels are opaque.
  std::vector<uint32_t> sums_;
};

}  // namespace velmorra
