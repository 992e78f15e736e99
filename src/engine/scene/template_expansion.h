#pragma once

#include "engine/data/json_reader.h"

namespace velmorra {

/// A template's JSON with every `use`, `with` and `repeat` worked out. Throws `ContentError`.
Json ExpandTemplate(std::string_view text, std::string_view path);

}  // namespace velmorra
