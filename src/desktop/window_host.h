#pragma once

#include "desktop/desktop_host.h"
#include "desktop/system/link_opener.h"
#include "desktop/system/locale.h"
#include "desktop/video/window.h"

namespace velmorra {

class Engine;

/// The host that a player meets: a window, sound and the machine's own clock.
class WindowHost final : public DesktopHost {
 public:
  using MovieOpener = std::unique_ptr<Movie> (*)(std::string_view path);

  /// Throws `StartupError`.
  WindowHost(const std::filesystem::path& saveFolder, MovieOpener openMovie)
      : DesktopHost(saveFolder), open_movie_(openMovie) {}

  /// Runs frames until the game, the window or a signal asks to quit, and then quits the engine. While the
  /// window is minimised the game is paused and gets no frames.
  void Run(Engine& engine);

  DateTime LocalNow() override { return SystemLocalNow(); }
  int UtcOffsetSeconds() override { return SystemUtcOffsetSeconds(); }
  Display GetDisplay() override { return window_.GetDisplay(); }
  Pace GetPace() override { return pace_; }
  Texture CaptureScreen() override;
  std::unique_ptr<Movie> OpenMovie(std::string_view path) override { return open_movie_(path); }
  bool OpenLink(std::string_view url) override { return OpenLinkOutside(url); }

 private:
  void Handle(const SDL_Event& event, Engine& engine);

  Window window_;
  MovieOpener open_movie_;
  Pace pace_;
  bool minimised_ = false;
};

}  // namespace velmorra
