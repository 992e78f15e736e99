/*
 * Replaces the parts of the desktop that need a window: it draws offscreen, opens blank movies and
 * records links. The renderer is made on first use, so a run that asks for none creates none.
 */
#include "playtest/headless_host.h"

#include "desktop/system/link_opener.h"
#include "desktop/video/offscreen.h"
#include "engine/engine.h"

namespace velmorra::playtest {
namespace {

class BlankMovie final : public Movie {
 public:
  const Texture* FrameAt(double /*seconds*/) override { return nullptr; }
};

}  // namespace

HeadlessHost::HeadlessHost(const std::filesystem::path& saveFolder, DateTime now)
    : DesktopHost(saveFolder), now(now) {}

// Defined here because the unique_ptr needs the whole of Offscreen to delete it, and the header
// only declares that class.
HeadlessHost::~HeadlessHost() = default;

Texture HeadlessHost::CaptureScreen() { return renderer().Capture(DrawScene(), Engine::Get().screenSize); }

std::unique_ptr<Movie> HeadlessHost::OpenMovie(std::string_view /*path*/) {
  return std::make_unique<BlankMovie>();
}

bool HeadlessHost::OpenLink(std::string_view url) {
  // A refused link is not noted.
  if (!IsOpenableLink(url)) return false;
  openedLinks.emplace_back(url);
  return true;
}

Renderer& HeadlessHost::renderer() {
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
  return offscreen_->renderer();
}

}  // namespace velmorra::playtest
