#pragma once

#include "engine/platform/host.h"

namespace velmorra {

/// Opens a movie of the resources with FFmpeg. Null, with an error logged, when it cannot be played.
std::unique_ptr<Movie> DecodeMovie(std::string_view path);

}  // namespace velmorra
