/*
 * Opens the SDL window, fits it to the shape of the game's screen, and hands a frame to the
 * renderer only when it differs from the last one shown. Video starts first, then a hidden window
 * is made, then the renderer is built on it; the first `Show` makes the window visible. The
 * coordinate methods work from the letterboxed picture, so bars beside it do not distort pointer
 * positions or the display's density.
 */
#include "desktop/video/window.h"

#include <cstdlib>

#include "desktop/startup_error.h"
#include "desktop/video/png.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

constexpr const char* kTitle = "Velmorra";
/// The share of the display's free area that a new window takes, leaving room for its frame.
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestSide = 200;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0];
}

// Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
SdlSubsystem StartVideo() {
  // A driver named in the environment is kept. Otherwise the hint has to be set before
  // `SdlSubsystem` starts video, because SDL chooses its driver then; where Wayland is present,
  // X11 remains as the second choice.
  if (!IsSet("SDL_VIDEODRIVER")) {
    if (!IsSet("WAYLAND_DISPLAY") && !IsSet("DISPLAY")) {
      throw StartupError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  }
  SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SdlSubsystem(SDL_INIT_VIDEO);
}

SDL_Window* CreateHiddenWindow(const SdlSubsystem& video) {
  if (!video) throw StartupError(std::string("cannot connect to the display: ") + SDL_GetError());
  constexpr Uint32 kFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSmallestSide,
                                        kSmallestSide, kFlags);
  if (!window) throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
  return window;
}

/// Equal for two frames that look the same.
size_t Fingerprint(const DrawList& frame) {
  // Order counts, since each step multiplies what came before by 31. Pixels are not hashed: a
  // texture is represented by its id and revision alone.
  size_t result = 0;
  const auto add = [&result]<class T>(const T* values, size_t count = 1) {
    result = result * 31 +
             std::hash<std::string_view>()({reinterpret_cast<const char*>(values), count * sizeof(T)});
  };
  add(&frame.screenSize);
  add(&frame.background);
  for (const DrawList::Batch& batch : frame.batches) {
    if (batch.vertices.empty()) continue;
    add(&batch.texture->id);
    add(&batch.texture->revision);
    add(batch.vertices.data(), batch.vertices.size());
  }
  return result;
}

}  // namespace

Window::Window() : video_(StartVideo()), window_(CreateHiddenWindow(video_)), renderer_(*window_) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
  Reshape(Engine::kPortrait);
}

void Window::Show(const DrawList& frame) {
  if (frame.screenSize != screen_size_) Reshape(frame.screenSize);
  if (!open_) Open();
  const size_t fingerprint = Fingerprint(frame);
  // `shown_` is empty before the first frame and after `Invalidate`, and an empty optional equals
  // no fingerprint, so such a frame is drawn.
  if (shown_ != fingerprint) renderer_.Present(frame);
  shown_ = fingerprint;
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
  const Vec2 pixels = renderer_.OutputSize();
  const Rect picture = Letterbox(screen_size_, pixels);
  // Window units become pixels first, as the two differ on dense displays. With 2 pixels to a
  // unit, a picture starting at pixel 100 and 800 wide, and a screen 400 wide, window x 150 gives
  // (300 - 100) * 400 / 800 = 100. A point on a bar falls outside the screen.
  return (windowPoint * pixels / Size() - picture.min) * screen_size_ / picture.Size();
}

Display Window::GetDisplay() const {
  Display display{.pixels = Letterbox(screen_size_, renderer_.OutputSize()).Size()};
  // The window stands for one phone, whatever its size, so the room for a banner is always the same.
  display.dotsPerInch *= display.pixels.y / screen_size_.y;
  return display;
}

void Window::Reshape(Vec2 screenSize) {
  screen_size_ = screenSize;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
  SDL_Rect free{};
  const bool known = SDL_GetDisplayUsableBounds(display, &free) == 0;
  // The smaller scale keeps the shape and fits both sides. For a free area of 1920 by 1000 and a
  // screen of 720 by 1280, the scales are 2.4 and about 0.703, so the window becomes 506 by 900.
  const Vec2 scales = known ? Vec2(free.w, free.h) * kShareOfDisplay / screenSize : Vec2(1);
  const glm::ivec2 size(glm::round(screenSize * std::min(scales.x, scales.y)));
  SDL_SetWindowSize(window_.get(), size.x, size.y);
  if (known)
    SDL_SetWindowPosition(window_.get(), free.x + (free.w - size.x) / 2, free.y + (free.h - size.y) / 2);
}

void Window::Open() {
  if (const SdlSurface icon = ReadPng("icon.png")) SDL_SetWindowIcon(window_.get(), icon.get());
  SDL_ShowWindow(window_.get());
  open_ = true;
}

Vec2 Window::Size() const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Vec2(width, height);
}

}  // namespace velmorra
