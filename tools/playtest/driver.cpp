/*
 * Runs the game one frame at a time on the host's manual clock. Waits and gestures come down to
 * Step, which moves the clock first and then gives the game a frame if it is running and not away.
 * Launch has to come before anything that needs the engine. Quit leaves the game object in place
 * to be looked at, whereas Kill destroys it.
 */
#include "playtest/driver.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace velmorra::playtest {
namespace {

constexpr int kDragFrames = 12;

// Rounds up, so a part of a frame counts as a whole one, while the tolerance keeps floating-point
// error from adding a frame to an exact product.
int64_t FramesIn(double seconds) {
  return static_cast<int64_t>(std::ceil(seconds * Time::kFramesPerSecond - Time::kTolerance));
}

}  // namespace

Driver::Driver(Options options) : gameOptions(std::move(options.game)), errors_before_(Log::ErrorCount()) {
  if (gameOptions.saveFolder.empty()) gameOptions.saveFolder = throwaway_.emplace().path();
  host_.emplace(gameOptions.saveFolder, options.now);
}

void Driver::Launch(const std::function<void()>& prepare) {
  game_.emplace(*host_, gameOptions);
  running_ = true;
  away_ = false;
  if (prepare) prepare();
  Step();
}

void Driver::Quit() {
  if (std::exchange(running_, false)) engine().Quit();
}

void Driver::Kill() {
  running_ = false;
  // Set while the game is destroyed, so that nothing written on the way out reaches the store.
  host_->dropsWrites = true;
  game_.reset();
  host_->dropsWrites = false;
}

void Driver::Restart() {
  // Does nothing after a Kill, so Restart also works when no game is left.
  Quit();
  Launch();
}

void Driver::Step() {
  Tick();
  if (!running_ || away_) return;
  engine().Step();
  if (afterFrame) afterFrame();
  if (engine().QuitRequested()) Quit();
}

// A frame is no whole number of ticks, so the frames of a second share its ticks out.
void Driver::Tick() {
  // Subtracting two rounded-down totals keeps the fractions from adding up to a drift. With 10
  // ticks and 4 frames to the second, the frames would get 2, 3, 2 and 3 ticks.
  const auto ticksAfter = [](int64_t frames) {
    return frames * DateTime::kTicksPerSecond / Time::kFramesPerSecond;
  };
  ++frames_;
  host_->now = DateTime::FromTicks(host_->now.Ticks() + ticksAfter(frames_) - ticksAfter(frames_ - 1));
}

void Driver::Wait(double seconds) {
  for (int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds) {
  // The condition is also asked once after the last frame, so a change in that frame still counts.
  for (int64_t left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Tap(Vec2 point, PointerButton button) {
  Input& pointer = input();
  pointer.PointerDown(point, button);
  Step();
  pointer.PointerUp(point, button);
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Input& pointer = input();
  pointer.PointerDown(from);
  Step();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    pointer.PointerMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    Step();
  }
  pointer.PointerUp(to);
  Step();
}

void Driver::Back() {
  Input& keys = input();
  keys.KeyDown(Key::Back);
  Step();
  keys.KeyUp(Key::Back);
  Step();
}

void Driver::Pause() {
  if (!running_ || std::exchange(away_, true)) return;
  engine().input().Cancel();
  engine().SetPaused(true);
}

void Driver::Resume() {
  if (!running_ || !std::exchange(away_, false)) return;
  engine().SetPaused(false);
  Step();
}

Input& Driver::input() {
  if (!running_) throw Failure("the game has quit");
  // This can run a frame, so the screen may have moved on before the caller's input arrives.
  Resume();
  return engine().input();
}

Engine& Driver::engine() {
  if (!game_) throw Failure("the game has not been launched");
  return game_->engine();
}

int Driver::ErrorCount() const { return Log::ErrorCount() - errors_before_; }

}  // namespace velmorra::playtest
