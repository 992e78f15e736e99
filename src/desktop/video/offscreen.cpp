#include "desktop/video/offscreen.h"

#include "desktop/startup_error.h"

namespace velmorra {
namespace {

SdlSubsystem StartOffscreenVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return SdlSubsystem(SDL_INIT_VIDEO);
}

// SDL ties a renderer to a window, even if every picture is drawn into a texture.
SDL_Window* OpenUnseenWindow(glm::ivec2 pixels) {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, pixels.x, pixels.y, SDL_WINDOW_HIDDEN);
  if (!window) throw StartupError(std::string("cannot draw off screen: ") + SDL_GetError());
  return window;
}

}  // namespace

Offscreen::Offscreen(glm::ivec2 pixels)
    : video_(StartOffscreenVideo()), window_(OpenUnseenWindow(pixels)), renderer_(*window_) {}

}  // namespace velmorra

#ifdef __SANITIZE_ADDRESS__
// The graphics driver leaks a little as it starts. The leak checker can excuse it by name only while it stays
// loaded.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa\n"; }
#endif
