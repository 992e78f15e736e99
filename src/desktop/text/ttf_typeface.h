#pragma once

#include <memory>

#include "engine/text/font_source.h"

namespace velmorra {

/// The face at `index` in a font file; null when it cannot be read.
std::unique_ptr<Typeface> OpenTypeface(const std::string& file, int index);

}  // namespace velmorra
