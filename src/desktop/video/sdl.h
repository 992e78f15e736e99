#pragma once

#include <SDL.h>

#include <string_view>

#include "desktop/system/handles.h"

namespace velmorra {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using SdlTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using SdlWindow = Owned<SDL_Window, SDL_DestroyWindow>;

/// Keeps one part of SDL running; false when it would not start.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(flag) == 0;
  }
  ~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  explicit operator bool() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

/// Whether SDL draws with OpenGL, which some work is handed to directly.
inline bool IsOpenGl(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

}  // namespace velmorra
