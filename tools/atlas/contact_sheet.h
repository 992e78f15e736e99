#pragma once

#include <filesystem>
#include <string>

#include "bundle.h"

namespace atlas {

struct SheetOptions {
  std::string match;  // A regular expression that names must contain.
  double zoom = 1.5;  // Pixels to a UI unit.
  int width = 1800;
  unsigned background = 0x5b4a9e;
  bool grey = false;
};

/// Draws a bundle's sprites in rows, each over its name, for judging them by eye.
void WriteContactSheet(const Bundle& bundle, const SheetOptions& options, const std::filesystem::path& file);

}  // namespace atlas
