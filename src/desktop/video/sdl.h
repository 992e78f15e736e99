#pragma once

#include <SDL.h>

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

}  // namespace velmorra
