/*
 * Feeds standard input to one launched driver, a command a line, and prints each reply that is not
 * null. The first reply without a true "ok" ends the run and makes it fail.
 */
#include <nlohmann/json.hpp>

#include <iostream>

#include "playtest/command.h"
#include "playtest/subcommand.h"

namespace velmorra::playtest {
namespace {

int RunScript(const Options& options) {
  Driver driver(options);
  driver.Launch();
  bool ok = true;
  for (std::string line; ok && std::getline(std::cin, line);) {
    const Json reply = RunLine(driver, line);
    if (reply.is_null()) continue;
    Print(reply);
    ok = reply["ok"];
  }
  driver.Quit();
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kScript("script", "Run one command a line from standard input", RunScript);

}  // namespace
}  // namespace velmorra::playtest
