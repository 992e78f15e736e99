#pragma once

#include <filesystem>

#include "bundle.h"

namespace atlas {

/// Writes Atlas/<name>.json and its pages below `assets`.
void WriteAtlas(const Bundle& bundle, const std::filesystem::path& assets);

/// Writes the sprite "app_icon", if the bundle has one, as the window's icon.
void WriteIcon(const Bundle& bundle, const std::filesystem::path& file);

}  // namespace atlas
