/*
 * Turns the command line into options and plays one game until the host returns. A standard
 * exception from anywhere in `Play` ends as a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <random>

#include "app/game.h"
#include "desktop/movie/movie_decoder.h"
#include "desktop/system/signals.h"
#include "desktop/window_host.h"

namespace velmorra {
namespace {

void Play(const GameOptions& options) {
  // Left alone, the allocator learns from the first atlas page to keep blocks of that size after they are
  // freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  CatchSignals();
  WindowHost host(options.saveFolder.empty() ? SaveFolder::Default().string() : options.saveFolder,
                  DecodeMovie);
  // Declared after the host, so it is destroyed first, while the host that its engine was given
  // still stands.
  Game game(host, options);
  host.Run(game.engine());
}

}  // namespace
}  // namespace velmorra

int main(int argc, char** argv) {
  // These hold unless the command line overrides them: without `--seed` the run draws a new seed.
  velmorra::GameOptions options{.seed = std::random_device()(),
                                .language = velmorra::SystemLanguage(),
                                .country = velmorra::SystemCountry()};
  CLI::App commandLine("Velmorra, a tile-matching puzzle. The mouse is your finger and Esc goes back.",
                       "velmorra");
  commandLine.set_version_flag("--version", "Velmorra " VELMORRA_VERSION);
  options.AddTo(commandLine);
  // The macro itself returns from `main` after `--help`, `--version` or a bad option, so no window
  // opens then.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    velmorra::Play(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmorra: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
