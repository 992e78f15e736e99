#pragma once

#include "desktop/desktop_host.h"

namespace velmorra {
class Offscreen;
class Renderer;
}  // namespace velmorra

namespace velmorra::playtest {

/// The desktop without a window or sound, on a clock that moves only when told. Its zone is UTC.
class HeadlessHost final : public DesktopHost, private StoreBackend {
 public:
  HeadlessHost(const std::filesystem::path& saveFolder, DateTime now);
  ~HeadlessHost() override;

  StoreBackend& Store() override { return *this; }
  DateTime LocalNow() override { return now; }
  int UtcOffsetSeconds() override { return 0; }
  Display GetDisplay() override { return {}; }
  Texture CaptureScreen() override;
  /// There is no decoder here: every movie is blank.
  std::unique_ptr<Movie> OpenMovie(std::string_view path) override;
  /// Only notes the link.
  bool OpenLink(std::string_view url) override;

  /// Made when it is first asked for.
  Renderer& renderer();

  DateTime now;
  std::vector<std::string> openedLinks;
  /// While set, what the game writes is lost, as it is for a process that was killed.
  bool dropsWrites = false;

 private:
  PrefMap Load() override { return DesktopHost::Store().Load(); }
  std::optional<std::string> Commit(const Changes& changes, bool durable) override {
    return dropsWrites ? std::nullopt : DesktopHost::Store().Commit(changes, durable);
  }

  std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace velmorra::playtest
