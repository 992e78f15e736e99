#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>

#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "desktop/video/offscreen.h"
#include "playtest/boot.h"
#include "playtest/bot/bot.h"
#include "playtest/command.h"
#include "playtest/showpiece.h"
#include "playtest/stage_play.h"
#include "playtest/subcommand.h"

namespace velmorra::playtest {
namespace {

constexpr glm::ivec2 kWindow{540, 960};
/// The ordinary stages are every tenth.
constexpr int kStageStride = 10;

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

struct FrameTimes {
  std::vector<double> update;
  std::vector<double> whole;
  size_t mostDrawCalls = 0;
};

FrameTimes MeasureFrames(Driver& driver, Renderer& renderer) {
  StartStage(driver, ShowpieceStage());
  Draw(renderer);

  FrameTimes times;
  double frameStart = WallMs();
  driver.afterFrame = [&] {
    times.update.push_back(WallMs() - frameStart);
    times.mostDrawCalls = std::max(times.mostDrawCalls, Draw(renderer));
    times.whole.push_back(WallMs() - frameStart);
    frameStart = WallMs();
  };
  PlayStage(driver);
  driver.afterFrame = nullptr;
  return times;
}

int RunBench(const Options& options) {
  Driver driver(options);
  Offscreen window(kWindow);
  driver.Launch();
  // The intro has been drawn by the time that the game scene loads, so the device is warm.
  Draw(window.renderer());

  const double load = MeasureLoad(driver, window.renderer());
  const FrameTimes frames = MeasureFrames(driver, window.renderer());
  Print({{"sim_speed", std::lround(MeasureSimSpeed(driver))},
         {"update_ms_p99", Rounded(Percentile(frames.update, 99))},
         {"frame_ms_p99", Rounded(Percentile(frames.whole, 99))},
         {"frame_ms_median", Rounded(Percentile(frames.whole, 50))},
         {"frame_ms_max", Rounded(Percentile(frames.whole, 100))},
         {"frames", frames.whole.size()},
         {"draw_calls_max", frames.mostDrawCalls},
         {"load_ms", std::lround(load)}});
  return driver.ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand kBench("bench", "Measure the speed of play, drawing and loading", RunBench);

}  // namespace
}  // namespace velmorra::playtest
