#pragma once

#include <vector>

namespace atlas {

struct Size {
  int width = 0;
  int height = 0;
};

struct Place {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct Packing {
  std::vector<Place> places;  // One for each box, in the order given.
  std::vector<Size> pages;    // Cropped to what lies on them.
};

/// Lays boxes, none larger than a page, on as few square pages as it can.
Packing Pack(const std::vector<Size>& boxes, int page_side);

/// Gives each box a page of its own size.
Packing PackSeparately(const std::vector<Size>& boxes);

}  // namespace atlas
