#pragma once

#include "engine/data/fields.h"

namespace velmorra {

/// An image for the host to draw from: RGBA, top row first, alpha premultiplied.
struct Texture {
  /// The resource that holds it as a PNG, or in bands of `bandRows` rows; empty when `pixels` does.
  std::string file;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  /// Raised with every change of `pixels`.
  unsigned revision = 0;
  /// Tells textures apart for the life of the process, as an address cannot.
  uint64_t id = NextId();
  /// Pixels to a UI unit, for an atlas page: a host with a coarser screen may keep a smaller copy.
  float density = 1;
  /// Above 0 for a page kept in bands, each its own PNG that can be read beside the others: band k of
  /// "name.png" is "name.k.png", of this many rows, from the top. A copy of at most this many rows is one
  /// file.
  int bandRows = 0;

  static uint64_t NextId();
};

/// One sprite of an atlas.
struct Picture {
  /// "atlas/name".
  std::string name;
  const Texture* texture = nullptr;
  /// From 0 to 1, with `min` the top left corner.
  Rect uv;
  /// In UI units.
  Vec2 size{0};
  /// The nine-slice margins in UI units: left, top, right, bottom.
  Vec4 border{0};

  /// By "atlas/name"; null when there is none.
  static const Picture* Find(std::string_view name);
  /// Like `Find`, but a missing one also logs an error.
  static const Picture* Get(std::string_view name);
  /// Plain white, for flat fills.
  static const Picture& Blank();
};

/// "atlas/name", or null.
void Transfer(Fields& f, const Picture*& picture);

}  // namespace velmorra
