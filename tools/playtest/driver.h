#pragma once

#include <functional>
#include <stdexcept>

#include "app/game.h"
#include "desktop/system/temporary_folder.h"
#include "engine/input/pointer.h"
#include "playtest/headless_host.h"

namespace velmorra::playtest {

/// Why a command could not do what it was asked.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  /// With no `saveFolder`, the game gets a throwaway one.
  GameOptions game{.offline = true};
  /// The local clock at the start.
  DateTime now = DateTime::Of({2026, 1, 31, 12, 0, 0});
};

/// Runs the real game frame by frame, as fast as it can, and works it as a player does.
class Driver {
 public:
  /// Opens the save folder. The game waits for `Launch`.
  explicit Driver(Options options);

  /// Starts the game and runs its first frame. `prepare` runs before that frame, when the store can be
  /// written.
  void Launch(const std::function<void()>& prepare = {});
  /// Quits as closing the window does. The last scene can still be looked at.
  void Quit();
  /// Ends the game as a kill does: the store keeps what the last frame left.
  void Kill();
  /// Quits, and launches on the same save folder and clock.
  void Restart();
  /// Launched, and since then neither told to quit nor asking to.
  bool IsRunning() const { return running_; }

  /// One frame of real time. A game that is away or has quit gets no frame, but the clock moves on.
  void Step();
  void Wait(double seconds);
  /// Steps until `done`, which is asked before each frame. False when the time runs out first.
  bool RunUntil(const std::function<bool()>& done, double seconds);

  // Positions are screen points. Input brings back a game that is away.

  void Tap(Vec2 point, PointerButton button = PointerButton::Left);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  /// The application goes away, as when its window is minimised, and comes back.
  void Pause();
  void Resume();
  void MoveClock(double seconds) { host_->now = host_->now.AddSeconds(seconds); }

  /// Throws `Failure` when the game is not running.
  Input& input();
  /// Throws `Failure` when there is no game.
  Engine& engine();
  HeadlessHost& host() { return *host_; }
  /// The error lines logged since the driver was made.
  int ErrorCount() const;

  /// For the next `Launch`.
  GameOptions gameOptions;
  /// Runs after each frame that the game gets.
  std::function<void()> afterFrame;

 private:
  void Tick();

  std::optional<TemporaryFolder> throwaway_;
  std::optional<HeadlessHost> host_;
  std::optional<Game> game_;
  int errors_before_;
  int64_t frames_ = 0;
  bool running_ = false;
  bool away_ = false;
};

}  // namespace velmorra::playtest
