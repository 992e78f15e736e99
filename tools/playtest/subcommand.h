#pragma once

#include <vector>

#include "playtest/driver.h"

namespace velmorra::playtest {

/// Defining one of these, in any file of the tool, adds a subcommand.
struct Subcommand {
  /// Returns the exit status. The options are those that all subcommands share.
  using Run = int (*)(const Options& options);
  /// Adds options of its own to the command line.
  using AddOptions = void (*)(CLI::App& commandLine);

  Subcommand(const char* name, const char* help, Run run, AddOptions addOptions = nullptr)
      : name(name), help(help), run(run), addOptions(addOptions) {
    All().push_back(this);
  }

  static std::vector<const Subcommand*>& All() {
    static std::vector<const Subcommand*> all;
    return all;
  }

  const char* name;
  const char* help;
  Run run;
  AddOptions addOptions;
};

}  // namespace velmorra::playtest
