#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

/// One sprite as it was drawn. Sizes are in UI units.
struct Drawing {
  std::string name;
  std::string svg;
  double width = 0;
  double height = 0;
  std::array<double, 4> border{};  // Left, top, right, bottom of a nine-slice.
};

/// All the drawings of one atlas, as expand.py gathers them.
struct Bundle {
  std::string name;
  double scale = 2;       // Pixels to a UI unit.
  bool separate = false;  // A page for each sprite.
  std::vector<Drawing> sprites;
};

Bundle ReadBundle(const std::filesystem::path& file);

}  // namespace atlas
