/*
 * Parses the command line, runs the chosen subcommand, and turns an exception that gets this far
 * into a message on stderr and a failing exit code. Each subcommand has a CLI11 app of its own,
 * and the shared options of them all write into one Options. The callback only records the choice,
 * so the run starts after parsing, with the options in place.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

#include "playtest/subcommand.h"

namespace velmorra::playtest {
namespace {

void AddSharedOptions(CLI::App& commandLine, Options& options) {
  options.game.AddTo(commandLine);
  commandLine.add_option("--lang", options.game.language, "The device's language (en)")->option_text("CODE");
  const auto setClock = [&options](const std::string& text) {
    const auto now = DateTime::Parse(text);
    // CLI11 handles this as a bad argument: Main then prints the message and returns before
    // anything runs.
    if (!now) throw CLI::ValidationError("--now", "write the time as 2026-01-31T12:00:00");
    options.now = *now;
  };
  commandLine
      .add_option_function<std::string>("--now", setClock,
                                        "The local clock (" + options.now.ToSortable() + ")")
      ->option_text("TIME");
}

int Main(int argc, char** argv) {
  Options options;
  const Subcommand* chosen = nullptr;
  CLI::App commandLine("Plays Velmorra with no window, on a manual clock, as fast as it can.",
                       "velmorra-playtest");
  commandLine.require_subcommand(1);
  for (const Subcommand* subcommand : Subcommand::All()) {
    CLI::App& own = *commandLine.add_subcommand(subcommand->name, subcommand->help);
    own.callback([&chosen, subcommand] { chosen = subcommand; });
    if (subcommand->addOptions) subcommand->addOptions(own);
    AddSharedOptions(own, options);
  }
  CLI11_PARSE(commandLine, argc, argv);
  // As in the game, a file size limit makes a write fail and does not end the run.
  std::signal(SIGXFSZ, SIG_IGN);
  // Parsing has returned early on an error or a call for help, and one subcommand is required, so
  // `chosen` is not null here.
  return chosen->run(options);
}

}  // namespace
}  // namespace velmorra::playtest

int main(int argc, char** argv) {
  try {
    return velmorra::playtest::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmorra-playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
