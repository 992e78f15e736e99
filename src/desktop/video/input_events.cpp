/*
 * Translates SDL's events into calls on the game's Input. FeedInput chooses by the type of event:
 * keys go through a table, and the pointer's position is converted from the window to the screen.
 * The wheel and typed text are passed on as they come.
 */
#include "desktop/video/input_events.h"

#include "engine/engine.h"

namespace velmorra {
namespace {

// Several codes may lead to one key, as both Enter keys do. Characters do not come from here but
// from SDL_TEXTINPUT, which follows the keyboard's layout.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

/// Holding Esc must not back out of one screen after another.
bool Repeats(Key key) {
  // These edit text or move through it, where holding the key down is useful.
  return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
}

void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
  for (const auto& [code, key] : kKeys) {
    if (code != event.keysym.sym) continue;
    // A release is passed on for each key in the table, while a press that the system repeats goes
    // on only for the keys in Repeats.
    if (event.state == SDL_RELEASED) {
      input.KeyUp(key);
    } else if (!event.repeat || Repeats(key)) {
      input.KeyDown(key);
    }
  }
}

void FeedButton(const SDL_MouseButtonEvent& event, const Window& window, Input& input) {
  if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
  const PointerButton button = event.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right;
  const Vec2 point = window.ToScreen(Vec2(event.x, event.y));
  // A release counts wherever it falls, even on the bars, so that a press begun on the screen is
  // not left without its end.
  if (event.state == SDL_RELEASED) {
    input.PointerUp(point, button);
  } else if (Rect{Vec2(0), Engine::Get().screenSize}.Contains(point)) {
    // A press on the bars must not reach what waits beyond the edge of the screen.
    input.PointerDown(point, button);
  }
}

}  // namespace

void FeedInput(const SDL_Event& event, const Window& window, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button, window, input);
    case SDL_MOUSEMOTION:
      return input.PointerMove(window.ToScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEWHEEL:
      // The precise value keeps fractions of a step, which smooth wheels and touchpads send.
      return input.Wheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key, input);
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_WINDOWEVENT:
      // Once the focus is gone, the release of a held key may go to another window and never
      // arrive here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Cancel();
      return;
  }
}

}  // namespace velmorra
