/*
 * Works the game with random actions in one or more runs, each a worker job on a seed of its own.
 * Unless the command line sets them, the seed also decides the player's progress and whether
 * outside services misbehave. A run hands back its record as JSON text; the report parses it, or
 * turns a crash into a fault, and adds up actions, faults and popups.
 */
#include "playtest/monkey/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/service_settings.h"
#include "engine/base/time.h"
#include "engine/draw/picture.h"
#include "playtest/command.h"
#include "playtest/subcommand.h"
#include "playtest/workers.h"

namespace velmorra::playtest {
namespace {

constexpr int kLastStage = 300;
/// A run that computes for longer, even under the sanitizers, is stuck in a frame.
constexpr int kSpareCpuSeconds = 60;
// The default 10000 actions add 2000 seconds to the spare 60.
constexpr int kActionsPerCpuSecond = 5;

struct {
  int actions = 10'000;
  int runs = 1;
  int jobs = CoreCount();
  std::optional<int> cleared;
  bool trace = false;
  std::string shot;
} wanted;

void AddOptions(CLI::App& commandLine) {
  commandLine.add_option("--actions", wanted.actions, "Actions in each run (10000)")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--runs", wanted.runs, "Runs, on the seeds from --seed up (1)")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--jobs", wanted.jobs, "Runs at a time (one for each core)")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--cleared", wanted.cleared, "The stages that the player has cleared (by the seed)")
      ->check(CLI::Range(0, kLastStage));
  commandLine.add_flag("--trace", wanted.trace, "Write every action to standard error");
  commandLine.add_option("--shot", wanted.shot, "Draw the screen into this file when a run ends");
}

/// Of every four seeds the first is a new player's; the others are anywhere, the last stage included.
int ClearedFor(const Options& options) {
  constexpr int kPastTheEnd = 30;

  if (wanted.cleared) return *wanted.cleared;
  if (!options.game.saveFolder.empty() || options.game.seed % 4 == 1) return 0;
  // Draws past the last stage are cut back to it, so 315 becomes 300, and about one in eleven of
  // these players has finished the map.
  return std::min(Random(options.game.seed).Range(1, kLastStage + kPastTheEnd), kLastStage);
}

/// Settings under which about half of the outside services are late, empty or broken.
std::string WriteUnreliableServices(const TemporaryFolder& folder, uint64_t seed) {
  constexpr StandInMode kTroubles[] = {StandInMode::Late, StandInMode::Empty, StandInMode::Fails};

  Random random(seed);
  Json modes = Json::object();
  // Counts through the enum by value, so `Network` has to stay its last member, and the values may
  // have no gaps.
  for (int service = 0; service <= static_cast<int>(StandIn::Network); ++service) {
    if (random.Range(0, 2) == 0)
      modes[NameOf(static_cast<StandIn>(service))] = NameOf(random.Pick(kTroubles));
  }
  const std::string file = folder.path() / "services.json";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is handed on.
  std::ofstream(file) << Json{{"services", {{"standIns", modes}}}};
  return file;
}

/// A run ends at its first fault, since what follows one proves nothing.
Json RunOnce(Options options) {
  // Declared before the driver, so the settings file outlives it.
  const TemporaryFolder scratch;
  // Three and four share no factor, so new and advanced players both meet either kind of services:
  // seed 9 is a new player with unreliable ones.
  if (options.game.settingsFile.empty() && options.game.seed % 3 == 0) {
    options.game.settingsFile = WriteUnreliableServices(scratch, options.game.seed);
  }
  Driver driver(options);
  Monkey monkey(driver, options.game.seed, ClearedFor(options));
  int done = 0;
  if (wanted.trace) {
    monkey.onAction = [&](const std::string& what) {
      fmt::print(stderr, "{} (frame {}) {}\n", done + 1, Time::Frame(), what);
    };
  }
  Json record;
  try {
    for (; done < wanted.actions; ++done) monkey.Act();
  } catch (const std::exception& error) {
    // The loop has not counted the action that threw, so it is counted here: a throw after 4
    // finished actions reports action 5 and a total of 5.
    record["fault"] = fmt::format("at action {}, {}", ++done, error.what());
  }
  // Reached after a fault too, so the picture shows the screen that the fault left.
  if (!wanted.shot.empty()) driver.host().SavePng(driver.host().CaptureScreen(), wanted.shot);
  record["actions"] = done;
  record["popups"] = monkey.PopupsSeen();
  return record;
}

int RunMonkey(const Options& options) {
  if (wanted.runs > 1 && !options.game.saveFolder.empty()) throw Failure("--save-dir serves only one run");

  int64_t actions = 0;
  int faults = 0;
  std::set<std::string> popups;
  const auto run = [&](int job) {
    Options own = options;
    // With --seed 5, three runs play on 5, 6 and 7.
    own.game.seed += job;
    return RunOnce(own).dump(-1, ' ', false, Json::error_handler_t::replace);
  };
  const auto report = [&](int job, const JobResult& result) {
    const Json record =
        result.crash.empty() ? Json::parse(result.text) : Json{{"fault", "crashed: " + result.crash}};
    // A crashed run has no actions or popups in its record, so it adds only to the faults.
    actions += record.value("actions", 0);
    popups.merge(record.value("popups", std::set<std::string>()));
    if (!record.contains("fault")) return;
    ++faults;
    fmt::print(stderr, "fault: {} (repeat with --seed {})\n", record.value("fault", ""),
               options.game.seed + job);
  };
  RunInWorkers(wanted.runs, wanted.jobs, kSpareCpuSeconds + wanted.actions / kActionsPerCpuSecond, run,
               report);
  Print({{"actions", actions}, {"faults", faults}, {"popups_seen", popups}});
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kMonkey("monkey", "Work the game at random, and look for faults", RunMonkey, AddOptions);

}  // namespace
}  // namespace velmorra::playtest
