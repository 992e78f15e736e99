/*
 * Renders the named clips to WAV files, one for each name on the command line. Exits with 2 on
 * wrong usage and with 1 on an error, which ends the run but leaves the clips already written.
 */
#include <fmt/core.h>

#include <span>
#include <stdexcept>

#include "synth/sources.h"
#include "synth/wav.h"

namespace {

void Synthesise(const std::filesystem::path& sources, const std::filesystem::path& output,
                std::span<char*> names) {
  // Loaded before the folder is made, so sources that fail to load leave no output folder behind.
  const auto clips = synth::LoadClips(sources);
  std::filesystem::create_directories(output);
  for (const std::string name : names) {
    const auto clip = clips.find(name);
    if (clip == clips.end())
      throw std::runtime_error(fmt::format("no clip \"{}\" in {}", name, sources.string()));
    synth::WriteWav(output / (name + ".wav"), synth::Mix(clip->second));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    fmt::print(stderr, "usage: velmorra-synth SOURCE_FOLDER OUTPUT_FOLDER CLIP...\n");
    return 2;
  }
  try {
    Synthesise(argv[1], argv[2], {argv + 3, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmorra-synth: {}\n", error.what());
    return 1;
  }
}
