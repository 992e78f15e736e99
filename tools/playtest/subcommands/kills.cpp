#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>

#include "engine/data/json.h"
#include "playtest/boot.h"
#include "playtest/career/player.h"
#include "playtest/command.h"
#include "playtest/subcommand.h"
#include "playtest/workers.h"

namespace velmorra::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kLastStage = 300;
constexpr int kCpuSeconds = 300;
/// Longer than any life lasts, so that the clock never runs backwards.
constexpr int kDaysBetweenLives = 30;

int count = 200;

void AddOptions(CLI::App& commandLine) {
  commandLine.add_option("--count", count, "Kills (200)")->check(CLI::PositiveNumber);
}

/// What the player last wrote down. A kill leaves the whole of one entry.
struct Journal {
  /// A save has to agree with one of these.
  std::vector<Books> outlook{Books()};
  /// Those of the life that wrote it.
  std::map<std::string, int> deeds;

  void Write(const fs::path& file) const {
    const fs::path draft = fs::path(file) += ".new";
    std::ofstream(draft) << Json{{"outlook", ToJson(outlook)}, {"deeds", deeds}};
    fs::rename(draft, file);
  }

  static Journal Read(const fs::path& file) {
    const Json entry = Json::parse(std::ifstream(file));
    return {FromJson<std::vector<Books>>(entry.value("outlook", ""), file.string()), entry["deeds"]};
  }
};

/// The kernel sends it, so it falls in the middle of whatever this process is doing by then.
void KillWithin(int microseconds, Random& random) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  const itimerspec delay{.it_interval = {}, .it_value = {0, 1000L * random.Range(1, microseconds)}};
  timer_t timer;
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) {
    throw Failure("the kill cannot be timed");
  }
}

/// Plays until it is killed. Of every eight lives one is cut short while the game starts, three at any frame,
/// and four close to a change in the books, where a kill can do harm.
void Live(const Options& options, int life, const fs::path& journal) {
  constexpr int kStartMicroseconds = 100'000;
  constexpr int kFrameMicroseconds = 300;
  constexpr int kMostFrames = 15'000;
  constexpr int kMostChanges = 12;
  constexpr int kFramesAroundChange = 45;

  Random random(options.game.seed);
  const int kind = life % 8;
  if (kind == 7) KillWithin(kStartMicroseconds, random);
  int framesLeft = kind % 2 ? random.Range(1, kMostFrames) : -1;
  int changesLeft = kind % 2 ? -1 : random.Range(1, kMostChanges);

  Driver driver(options);
  driver.afterFrame = [&] {
    if (--framesLeft == 0) KillWithin(kFrameMicroseconds, random);
  };
  Player player(driver, options.game.seed, 1);
  player.onOutlook = [&](const std::vector<Books>& outlook) {
    Journal{outlook, player.deeds()}.Write(journal);
    if (--changesLeft == 0) framesLeft = random.Range(1, kFramesAroundChange);
  };
  while (player.books().cleared < kLastStage) player.PlayOn();
  std::raise(SIGKILL);
}

/// Starts the game on a copy of the save, which leaves the next life to recover from the kill as well.
/// Returns the number of stages cleared.
int Inspect(Options options, const std::vector<Books>& outlook) {
  const TemporaryFolder copy;
  fs::copy(options.game.saveFolder, copy.path(), fs::copy_options::recursive);
  options.game.saveFolder = copy.path();

  ErrorTrap errors;
  Driver driver(options);
  driver.Launch();
  Boot(driver);
  const Books found = Books::OfGame();
  if (const std::vector<std::string> lines = errors.Take(); !lines.empty()) throw Failure(lines.front());
  if (fs::exists(copy.path() / "prefs.db.damaged-1")) throw Failure("the save file is damaged");

  std::vector<std::string> mismatches;
  for (const Books& books : outlook) mismatches.push_back(books.Mismatch(found));
  const std::string& closest = *std::ranges::min_element(mismatches, {}, &std::string::size);
  if (!closest.empty()) throw Failure(closest);
  return found.cleared;
}

/// Runs in a process of its own. What it throws comes back as a crash.
JobResult RunApart(const std::function<std::string()>& run) {
  constexpr char kThrown = '!';

  JobResult end;
  const auto guarded = [&](int /*job*/) -> std::string {
    try {
      return run();
    } catch (const std::exception& error) {
      return kThrown + std::string(error.what());
    }
  };
  RunInWorkers(1, 1, kCpuSeconds, guarded, [&](int /*job*/, const JobResult& result) { end = result; });
  return end.text.starts_with(kThrown) ? JobResult{{}, end.text.substr(1)} : end;
}

/// The trial ends at its first fault, since what follows one proves nothing.
int RunKills(const Options& shared) {
  if (!shared.game.saveFolder.empty()) throw Failure("the trial starts on a save folder of its own");

  const TemporaryFolder scratch;
  const fs::path file = scratch.path() / "journal.json";
  Options options = shared;
  options.game.saveFolder = scratch.path() / "save";
  Journal().Write(file);

  int kills = 0, cleared = 0;
  std::map<std::string, int> deeds;
  std::string fault;
  for (; kills < count && fault.empty(); ++kills) {
    if (cleared == kLastStage) {
      fs::remove_all(options.game.saveFolder);
      Journal().Write(file);
    }
    const JobResult life = RunApart([&] { return Live(options, kills, file), ""; });
    const Journal journal = Journal::Read(file);
    for (const auto& [deed, times] : journal.deeds) deeds[deed] += times;
    Journal{journal.outlook, {}}.Write(file);
    ++options.game.seed;
    options.now = options.now.AddDays(kDaysBetweenLives);

    const JobResult inspection = RunApart([&] { return std::to_string(Inspect(options, journal.outlook)); });
    if (life.crash != strsignal(SIGKILL)) {
      fault = "before the kill, " + life.crash;
    } else if (!inspection.crash.empty()) {
      fault = "after the kill, " + inspection.crash;
    } else {
      cleared = std::stoi(inspection.text);
    }
  }
  if (!fault.empty()) fmt::print(stderr, "fault: in life {}, {}\n", kills, fault);
  Print({{"kills", kills}, {"faults", fault.empty() ? 0 : 1}, {"cleared", cleared}, {"deeds", deeds}});
  return fault.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kKills("kills", "Kill the game as it plays, and check the save each time", RunKills,
                        AddOptions);

}  // namespace
}  // namespace velmorra::playtest
