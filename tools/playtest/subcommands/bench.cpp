#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <sstream>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "desktop/video/offscreen.h"
#include "playtest/boot.h"
#include "playtest/bot/bot.h"
#include "playtest/command.h"
#include "playtest/screen.h"
#include "playtest/showpiece.h"
#include "playtest/stage_play.h"
#include "playtest/subcommand.h"

namespace velmorra::playtest {
namespace {

/// The ordinary stages are every tenth.
constexpr int kStageStride = 10;
/// Longer than a page of the renderer is kept unused, so that the showpiece comes back to a cold cache.
constexpr double kPlayBetweenSeconds = 40;
/// Stages that look unlike the showpiece, played in turn for that while.
constexpr int kStagesBetween[] = {2, 3, 4, 5, 6, 7, 8, 9};
/// The map of a player who has come to the end, and the stage that its frontier offers.
constexpr int kVeteranCleared = 299;
constexpr int kVeteranStage = 300;
/// A drag of most of a screen in each direction, and how many may pass before the map's end is on screen.
constexpr Vec2 kMapTop{320, 250};
constexpr Vec2 kMapBottom{320, 900};
constexpr int kMostFlings = 80;
/// After the goal popup's Play, the stage's opening moments.
constexpr double kStageStartSeconds = 2;

struct {
  std::string window = "540x960";
} wanted;

void AddOptions(CLI::App& commandLine) {
  commandLine.add_option("--window", wanted.window, "The window's size in pixels (540x960)");
}

glm::ivec2 WindowSize() {
  glm::ivec2 size{0};
  char separator = 0;
  std::istringstream text(wanted.window);
  if (!(text >> size.x >> separator >> size.y) || separator != 'x' || !text.eof() || size.x <= 0 ||
      size.y <= 0) {
    throw Failure(fmt::format("--window wants WIDTHxHEIGHT, not \"{}\"", wanted.window));
  }
  return size;
}

double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

/// The time for which this thread has had a core.
double CpuMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, size_t percent) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

double Rounded(double value) { return std::round(value * 100) / 100; }

/// Draws the frame as the window would, and returns its draw calls.
size_t Draw(Renderer& renderer) {
  const DrawList frame = DrawScene();
  renderer.Present(frame);
  renderer.Finish();
  return std::ranges::count_if(frame.batches, [](const auto& batch) { return !batch.vertices.empty(); });
}

/// Runs a line of a script, as `script` would.
void Run(Driver& driver, std::string_view line) {
  const Json reply = RunLine(driver, line);
  if (!reply.is_null() && !reply.at("ok").get<bool>()) {
    throw Failure(fmt::format("{}: {}", line, reply.at("error").get<std::string>()));
  }
}

bool CanPress(std::string_view name) {
  const std::vector<NamedButton> buttons = Buttons();
  return std::ranges::find(buttons, name, &NamedButton::name) != buttons.end();
}

struct Frames {
  double Longest() const { return Percentile(whole, 100); }

  std::vector<double> update;
  /// With drawing.
  std::vector<double> whole;
  size_t mostDrawCalls = 0;
};

/// Draws and times the frames that the game gets while it lives, each from the end of the one before.
class FrameRecorder {
 public:
  FrameRecorder(Driver& driver, Renderer& renderer, Frames& frames) : driver_(driver) {
    driver.afterFrame = [this, &renderer, &frames] {
      frames.update.push_back(WallMs() - start_);
      frames.mostDrawCalls = std::max(frames.mostDrawCalls, Draw(renderer));
      frames.whole.push_back(WallMs() - start_);
      start_ = WallMs();
    };
  }
  ~FrameRecorder() { driver_.afterFrame = nullptr; }
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;

 private:
  Driver& driver_;
  double start_ = WallMs();
};

/// From the frame that loads the game scene to the first one drawn after the loading. As in the window, no
/// frame is shorter than a sixtieth of a second.
double MeasureLoad(Driver& driver, Renderer& renderer) {
  double total = 0;
  double frameStart = WallMs();
  driver.afterFrame = [&] {
    if (GameManager::Instance) {
      Draw(renderer);
      total += std::max(WallMs() - frameStart, Time::kFrameSeconds * 1e3);
    }
    frameStart = WallMs();
  };
  Boot(driver);
  driver.afterFrame = nullptr;
  return total;
}

double MeasureSimSpeed(Driver& driver) {
  const double start = CpuMs();
  const double gameStart = Time::Now();
  for (int number = 1; std::optional<Stage> stage = DataManager::ReadStage(number, 0).stage;
       number += kStageStride) {
    StartStage(driver, std::move(*stage));
    PlayStage(driver);
  }
  return (Time::Now() - gameStart) * 1e3 / (CpuMs() - start);
}

/// The two-rainbow blast and its bonus time, from the swap to the popup that ends the stage.
Frames MeasureShowpiece(Driver& driver, Renderer& renderer) {
  StartStage(driver, ShowpieceStage());
  Draw(renderer);
  Frames frames;
  const FrameRecorder recorder(driver, renderer, frames);
  PlayStage(driver);
  return frames;
}

/// Plays other stages, drawn, for as long as the renderer keeps an unused page.
void PlayOtherStages(Driver& driver, Renderer& renderer) {
  Frames frames;
  const FrameRecorder recorder(driver, renderer, frames);
  const double until = Time::Now() + kPlayBetweenSeconds;
  for (size_t next = 0; Time::Now() < until; ++next) {
    StartStage(driver, kStagesBetween[next % std::size(kStagesBetween)]);
    PlayStage(driver);
  }
}

/// A player who has come to the end of the map, in a new session, on the map.
void StartVeteranSession(Driver& driver, Renderer& renderer) {
  renderer.ForgetTextures();
  Frames frames;
  const FrameRecorder recorder(driver, renderer, frames);
  Run(driver, fmt::format("veteran {} 5000", kVeteranCleared));
  Settle(driver);
}

/// Flings the map until `end` can be pressed.
void FlingMapTo(Driver& driver, std::string_view end, Vec2 from, Vec2 to) {
  for (int fling = 0; !CanPress(end); ++fling) {
    if (fling == kMostFlings) throw Failure(fmt::format("{} is not on the map", end));
    driver.Drag(from, to);
  }
  driver.Wait(1);
}

void TourMap(Driver& driver) {
  FlingMapTo(driver, "WorldMap/Stage1", kMapTop, kMapBottom);
  FlingMapTo(driver, fmt::format("WorldMap/Stage{}", kVeteranStage), kMapBottom, kMapTop);
}

void TourGarden(Driver& driver) {
  for (const char* line :
       {"tap WorldMap/Garden", "wait 1.5", "tap GardenPopup/Slot6", "wait 1", "drag 320 1050 320 850",
        "wait 1", "tap PlantListPopup/Close", "wait 1", "tap GardenPopup/AirShop", "wait 1",
        "tap AirShopPopup/Close", "wait 1", "tap GardenPopup/Close", "wait 1.5"}) {
    Run(driver, line);
  }
}

/// From the press on the map's stage to a moment into play.
void OpenStageFromMap(Driver& driver) {
  Run(driver, fmt::format("tap WorldMap/Stage{}", kVeteranStage));
  CloseGoalPopup(driver);
  driver.Wait(kStageStartSeconds);
}

double LongestFrame(Driver& driver, Renderer& renderer, void (*act)(Driver&)) {
  Frames frames;
  const FrameRecorder recorder(driver, renderer, frames);
  act(driver);
  return frames.Longest();
}

int RunBench(const Options& options) {
  Driver driver(options);
  Offscreen window(WindowSize());
  Renderer& renderer = window.renderer();
  driver.Launch();
  // The intro has been drawn by the time that the game scene loads, so the device is warm.
  Draw(renderer);
  const double load = MeasureLoad(driver, renderer);

  const Frames first = MeasureShowpiece(driver, renderer);
  const double simSpeed = MeasureSimSpeed(driver);
  PlayOtherStages(driver, renderer);
  const double later = MeasureShowpiece(driver, renderer).Longest();

  StartVeteranSession(driver, renderer);
  const double map = LongestFrame(driver, renderer, TourMap);
  const double garden = LongestFrame(driver, renderer, TourGarden);
  const double stageStart = LongestFrame(driver, renderer, OpenStageFromMap);

  Print({{"sim_speed", std::lround(simSpeed)},
         {"update_ms_p99", Rounded(Percentile(first.update, 99))},
         {"frame_ms_p99", Rounded(Percentile(first.whole, 99))},
         {"frame_ms_median", Rounded(Percentile(first.whole, 50))},
         {"frame_ms_max", Rounded(first.Longest())},
         {"frames", first.whole.size()},
         {"draw_calls_max", first.mostDrawCalls},
         {"load_ms", std::lround(load)},
         {"window", wanted.window},
         {"frame_ms_max_first", Rounded(first.Longest())},
         {"frame_ms_max_later", Rounded(later)},
         {"frame_ms_max_map", Rounded(map)},
         {"frame_ms_max_garden", Rounded(garden)},
         {"frame_ms_stage_start", Rounded(stageStart)}});
  return driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kBench("bench", "Measure the speed of play, drawing and loading", RunBench, AddOptions);

}  // namespace
}  // namespace velmorra::playtest
