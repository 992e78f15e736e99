/*
 * Plays two careers as separate worker jobs and prints a report for each. A career plays on until
 * the books show each stage cleared, then audits the accounts; one of the two also restarts the
 * game at random. A failure becomes a `fault` in the report, and fails the command.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

#include "playtest/career/player.h"
#include "playtest/command.h"
#include "playtest/subcommand.h"
#include "playtest/workers.h"

namespace velmorra::playtest {
namespace {

constexpr int kLastStage = 300;
/// The memory at the end is compared with that after this stage.
constexpr int kBaselineStage = 30;
// A ratio: 200000 kB at the baseline allows up to 220000 kB at the end.
constexpr double kMostGrowth = 1.1;
constexpr int kThrift = 4;
constexpr int kRestartOdds = 12;
constexpr int kMostAttempts = 200;
constexpr int kCpuSecondsPerStage = 60;

int lastStage = kLastStage;

void AddOptions(CLI::App& commandLine) {
  commandLine.add_option("--to", lastStage, "The last stage to clear (300)")
      ->check(CLI::Range(1, kLastStage));
}

Json Memory() {
  constexpr int64_t kKilobyte = 1024;

  int64_t pages = 0, residentPages = 0;
  if (!(std::ifstream("/proc/self/statm") >> pages >> residentPages))
    throw Failure("memory cannot be measured");
  // Blocks that malloc maps on their own are missing from `uordblks`, so `hblkhd` is added to it
  // below.
  const struct mallinfo2 heap = mallinfo2();
  return {{"resident_kb", residentPages * getpagesize() / kKilobyte},
          {"heap_kb", (heap.uordblks + heap.hblkhd) / kKilobyte}};
}

// Fills the report as it goes, so that after a throw it still names the stage being played.
void PlayCareer(Player& player, bool restarts, Random random, Json& report) {
  for (int stage = 1; stage <= lastStage; ++stage) {
    report["stage"] = stage;
    for (int attempt = 0; player.books().cleared < stage; ++attempt) {
      // Checked before playing, so a stage cleared on attempt 200 passes and only a 201st is
      // refused.
      if (attempt == kMostAttempts) throw Failure("the stage cannot be cleared");
      player.PlayOn();
      if (restarts && random.Range(0, kRestartOdds) == 0) player.Restart();
    }
    if (stage == kBaselineStage) report["memory_at_30"] = Memory();
  }
  // Measured before the restart below, which would free what has piled up.
  report["memory_at_end"] = Memory();
  player.Audit();
  // What is left after a quit has to add up too.
  player.Restart();
}

void RequireSteadyMemory(const Json& report) {
  // A career that ends before stage 30 has no baseline, and is not judged.
  if (!report.contains("memory_at_30")) return;
  const double before = report["memory_at_30"]["resident_kb"], after = report["memory_at_end"]["resident_kb"];
  if (after > before * kMostGrowth) throw Failure(fmt::format("memory grew from {} to {} kB", before, after));
}

Json RunOnce(Options options, bool restarts) {
  Json report{{"career", restarts ? "with restarts" : "in one sitting"}};
  // Adds 0 or 1, so the two careers play on different seeds.
  options.game.seed += restarts;
  try {
    Driver driver(options);
    Player player(driver, options.game.seed, kThrift);
    PlayCareer(player, restarts, Random(options.game.seed), report);
    report["gold"] = player.books().gold;
    report["stars"] = player.books().stars;
    report["deeds"] = player.deeds();
    RequireSteadyMemory(report);
  } catch (const std::exception& error) {
    report["fault"] = error.what();
  }
  return report;
}

/// A restart frees whatever a scene has piled up, so a second career runs without any.
int RunCareer(const Options& options) {
  if (!options.game.saveFolder.empty()) throw Failure("a career starts on a save folder of its own");

  bool sound = true;
  const auto run = [&](int job) {
    // Bytes that are not valid UTF-8 are replaced, since `dump` would otherwise throw and lose the
    // report.
    return RunOnce(options, job == 1).dump(-1, ' ', false, Json::error_handler_t::replace);
  };
  RunInWorkers(2, 2, kCpuSecondsPerStage * lastStage, run, [&](int /*job*/, const JobResult& result) {
    const Json report =
        result.crash.empty() ? Json::parse(result.text) : Json{{"fault", "crashed: " + result.crash}};
    sound = sound && !report.contains("fault");
    Print(report);
  });
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kCareer("career", "Take a new player through the stages, and check the accounts", RunCareer,
                         AddOptions);

}  // namespace
}  // namespace velmorra::playtest
