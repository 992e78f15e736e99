#pragma once

#include "desktop/video/window.h"
#include "engine/input/input.h"

namespace velmorra {

/// Passes an event of the mouse or the keyboard on to the game, and ignores any other.
void FeedInput(const SDL_Event& event, const Window& window, Input& input);

}  // namespace velmorra
