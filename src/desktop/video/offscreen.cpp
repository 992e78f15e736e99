#include "desktop/video/offscreen.h"

#include "desktop/startup_error.h"

namespace velmorra {
namespace {

SdlSubsystem StartVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return SdlSubsystem(SDL_INIT_VIDEO);
}

// SDL ties a renderer to a window, though every picture is drawn into a texture.
SDL_Window* OpenUnseenWindow() {
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  if (!window) throw StartupError(std::string("cannot draw off screen: ") + SDL_GetError());
  return window;
}

}  // namespace

Offscreen::Offscreen() : video_(StartVideo()), window_(OpenUnseenWindow()), renderer_(*window_) {}

}  // namespace velmorra
