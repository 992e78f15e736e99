#pragma once

#include <filesystem>

#include "synth/audio.h"

namespace synth {

/// Writes 16-bit PCM; throws `std::runtime_error` when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Audio& audio);

}  // namespace synth
