/*
 * Has the bot play a run of stages, several seeds each, and prints one summary a stage in the
 * order the stages were asked for. One driver is launched, booted and warmed up first; each play
 * then runs in a forked copy of it and sends its record back as JSON text. The parent files the
 * records by stage and seed, reports faults on standard error and sums up a stage once its last
 * play is in. The command line must have filled `wanted` before RunStages reads it.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "board/goals/mission_manager.h"
#include "core/data/data_manager.h"
#include "engine/base/random.h"
#include "playtest/boot.h"
#include "playtest/bot/bot.h"
#include "playtest/command.h"
#include "playtest/error_trap.h"
#include "playtest/showpiece.h"
#include "playtest/stage_play.h"
#include "playtest/subcommand.h"
#include "playtest/workers.h"

namespace velmorra::playtest {
namespace {

/// A play that computes for longer is stuck in a frame.
constexpr int kCpuSecondsPerPlay = 120;

// The help texts in AddOptions quote these defaults, so a change here needs one there.
struct {
  int from = 1;
  int to = 300;
  std::vector<int> only;
  int plays = 20;
  int jobs = CoreCount();
  std::string folder;
  std::optional<int> moves;
  bool detail = false;
} wanted;

void AddOptions(CLI::App& commandLine) {
  commandLine.add_option("--from", wanted.from, "The first stage (1)")->check(CLI::PositiveNumber);
  commandLine.add_option("--to", wanted.to, "The last stage (300)")->check(CLI::PositiveNumber);
  commandLine.add_option("--only", wanted.only, "These stages instead, as in 4,9,120")->delimiter(',');
  commandLine.add_option("--plays", wanted.plays, "Plays of each stage, on the seeds from --seed up (20)")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--jobs", wanted.jobs, "Plays at a time (one for each core)")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--folder", wanted.folder, "Read stage N from N.txt in this folder")
      ->check(CLI::ExistingDirectory);
  commandLine.add_option("--moves", wanted.moves, "Give every stage this many moves")
      ->check(CLI::PositiveNumber);
  commandLine.add_flag("--detail", wanted.detail, "List every play in its stage's line");
}

Stage LoadStage(int number) {
  std::optional<Stage> stage =
      wanted.folder.empty() ? DataManager::LoadStage(number)
                            : DataManager::LoadStageFile(fmt::format("{}/{}.txt", wanted.folder, number));
  if (!stage) throw Failure("the stage cannot be played");
  stage->limit_Move = wanted.moves.value_or(stage->limit_Move);
  return std::move(*stage);
}

void Describe(const Play& play, Json& record) {
  record["won"] = play.won;
  record["moves_used"] = play.movesUsed;
  record["score"] = play.score;
  record["score_before_bonus"] = play.scoreBeforeBonus;
  record["stars"] = play.stars;
  record["best_combo"] = play.bestCombo;
  record["pages"] = play.pages;
  if (play.won) return;
  record["lost_to"] = NameOf(MissionManager::Instance->m_FailType);
  for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC)
    record["goals_left"].push_back(goal.count);
}

/// Loads the fonts and templates and fills the pools, which every worker would otherwise do for itself.
void WarmUp(Driver& driver) {
  StartStage(driver, ShowpieceStage());
  PlayStage(driver);
}

/// Runs in a worker, which leaves the player's folder alone.
Json PlayOnce(Driver& driver, int stage, uint64_t seed) {
  driver.host().dropsWrites = true;
  // Outside the try block, so that the errors gathered before an exception can still be taken
  // below.
  ErrorTrap errors;
  const int64_t start = Time::Frame();
  // Starts out as lost: a play that throws before Describe keeps this value, and Summarize reads
  // it from each record.
  Json record{{"seed", seed}, {"won", false}};
  std::optional<std::string> failure;
  try {
    // Seeded before the stage starts, so that random draws made while it is set up repeat along
    // with those of the play.
    SeedRandom(seed);
    StartStage(driver, stage, LoadStage(stage));
    Describe(PlayStage(driver), record);
  } catch (const std::exception& error) {
    failure = error.what();
  }
  record["frames"] = Time::Frame() - start;
  record["faults"] = errors.Take();
  if (failure) record["faults"].push_back(*failure);
  return record;
}

Json Summarize(int stage, const std::vector<Json>& plays) {
  int wins = 0, faults = 0;
  int64_t frames = 0;
  std::array<int, 3> stars{};
  for (const Json& play : plays) {
    faults += std::ssize(play["faults"]);
    // The record of a crashed worker has no frame count and adds 0.
    frames += play.value("frames", 0);
    if (!play["won"]) continue;
    ++wins;
    // Needs 1 to 3 stars on a won play: three stars raise stars[2].
    ++stars[play["stars"].get<int>() - 1];
  }
  Json line{{"stage", stage}, {"plays", plays.size()}, {"wins", wins},
            {"stars", stars}, {"faults", faults},      {"frames", frames}};
  if (wanted.detail) line["detail"] = plays;
  return line;
}

/// On standard error, if that is a terminal.
class ProgressBar {
 public:
  explicit ProgressBar(int total) : total_(total) {}
  ~ProgressBar() { Erase(); }

  void Erase() const {
    if (shown_) fmt::print(stderr, "\r\x1b[K");
  }
  void Advance() {
    constexpr int kWidth = 40;
    ++done_;
    // Multiplying first keeps the integer division from losing the fraction: 5 of 20 plays give 40
    // * 5 / 20 = 10 marks, padded to 40 columns.
    if (shown_)
      fmt::print(stderr, "\r[{:<{}}] {} of {}", std::string(kWidth * done_ / total_, '#'), kWidth, done_,
                 total_);
  }

 private:
  int total_;
  int done_ = 0;
  bool shown_ = isatty(STDERR_FILENO);
};

// A lost stage does not affect the exit status; a fault in any play does.
int RunStages(const Options& options) {
  std::vector<int> stages = wanted.only;
  for (int stage = wanted.from; wanted.only.empty() && stage <= wanted.to; ++stage) stages.push_back(stage);
  if (stages.empty()) throw Failure("--from is beyond --to");

  // Every play starts from this one moment, whatever the seed, so its own seed is enough to repeat it.
  Options common = options;
  // Changed in a copy, because seedOf still counts up from the seed in `options`.
  common.game.seed = 1;
  common.game.saveFolder.clear();
  Driver driver(common);
  driver.Launch();
  Boot(driver);
  WarmUp(driver);

  const int total = std::ssize(stages) * wanted.plays;
  // Jobs are numbered stage by stage: with 20 plays, job 45 is stages[2] on the seed 5 above the
  // first.
  const auto stageOf = [&](int job) { return stages[job / wanted.plays]; };
  const auto seedOf = [&](int job) { return options.game.seed + job % wanted.plays; };
  // A null entry marks a play that has not reported yet.
  std::vector records(stages.size(), std::vector<Json>(wanted.plays));
  size_t printed = 0;
  bool sound = true;
  ProgressBar progress(total);

  const auto play = [&](int job) {
    // Replaces invalid UTF-8, on which dump would otherwise throw and end the worker as a crash.
    return PlayOnce(driver, stageOf(job), seedOf(job)).dump(-1, ' ', false, Json::error_handler_t::replace);
  };
  const auto report = [&](int job, const JobResult& result) {
    Json& record = records[job / wanted.plays][job % wanted.plays];
    record = result.crash.empty() ? Json::parse(result.text)
                                  : Json{{"seed", seedOf(job)},
                                         {"won", false},
                                         {"faults", Json::array({"crashed: " + result.crash})}};
    // The bar goes first, or the lines printed below would run into it on a terminal.
    progress.Erase();
    for (const Json& fault : record["faults"]) {
      fmt::print(stderr, "fault: {} (repeat with --only {} --plays 1 --seed {})\n", fault.get<std::string>(),
                 stageOf(job), seedOf(job));
      sound = false;
    }
    // Jobs finish in any order, so a stage waits here for its own plays and for the stages before
    // it. Its records are moved out as it is summed up, which frees them.
    for (; printed < stages.size() && std::ranges::none_of(records[printed], &Json::is_null); ++printed) {
      Print(Summarize(stages[printed], std::exchange(records[printed], {})));
    }
    progress.Advance();
  };
  RunInWorkers(total, wanted.jobs, kCpuSecondsPerPlay, play, report);
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kStages("stages", "Have the bot play the stages, and count its wins", RunStages, AddOptions);

}  // namespace
}  // namespace velmorra::playtest
