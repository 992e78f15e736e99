#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "synth/mix.h"

namespace synth {

/// Reads the instruments, effects and scores of a folder laid out like sound/, giving each clip by name.
/// Throws `std::runtime_error` with the file and the field of the first mistake.
std::map<std::string, Clip> LoadClips(const std::filesystem::path& folder);

}  // namespace synth
