/*
 * Drives the game from window events and a frame pacer until something asks it to quit. Each round
 * handles the waiting events, runs the engine steps that are due, shows the scene once and sleeps
 * until the next frame. Events also switch `minimised_`, which pauses the sound and ends the round
 * before any step or drawing.
 */
#include "desktop/window_host.h"

#include <thread>

#include "desktop/sound/sound_device.h"
#include "desktop/system/frame_pacer.h"
#include "desktop/system/signals.h"
#include "desktop/video/input_events.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

/// How often a minimised game looks for its window's return.
constexpr std::chrono::milliseconds kDoze{100};

/// Whether the event takes the window away or brings it back.
std::optional<bool> Minimises(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return false;
    default:
      return std::nullopt;
  }
}

}  // namespace

void WindowHost::Run(Engine& engine) {
  SoundDevice sound(engine.audio());
  FramePacer pacer;
  const auto start = FramePacer::Clock::now();
  const auto quitting = [&] { return engine.QuitRequested() || QuitSignalled(); };
  while (!quitting()) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
    sound.SetPaused(minimised_);
    if (minimised_) {
      std::this_thread::sleep_for(kDoze);
      continue;
    }
    // One picture may follow several steps or none. The quit check is repeated here so that a quit
    // requested in one step prevents the remaining ones.
    for (int due = pacer.TakeFramesDue(FramePacer::Clock::now()); due > 0 && !quitting(); --due)
      engine.Step();
    window_.Show(DrawScene());
    pace_ = {pace_.pictures + 1, std::chrono::duration<double>(FramePacer::Clock::now() - start).count()};
    std::this_thread::sleep_until(pacer.NextFrame());
  }
  engine.Quit();
}

void WindowHost::Handle(const SDL_Event& event, Engine& engine) {
  if (event.type == SDL_WINDOWEVENT && !window_.Owns(event.window.windowID)) return;
  // SDL says it quits only once every window has closed, and the renderer's hidden one never does.
  if (event.type == SDL_QUIT ||
      (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
    engine.RequestQuit();
  }
  if (event.type == SDL_RENDER_DEVICE_RESET) window_.renderer().ForgetTextures();
  if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_DEVICE_RESET) window_.Invalidate();
  // Only a change of state passes, so a window that is hidden and then minimised cancels input and
  // pauses the engine once.
  if (const auto minimised = Minimises(event); minimised && *minimised != minimised_) {
    minimised_ = *minimised;
    engine.input().Cancel();
    engine.SetPaused(minimised_);
  }
  // `minimised_` is already updated here, so the event that brings the window back still reaches
  // the input, while the one that takes it away does not.
  if (!minimised_) FeedInput(event, window_, engine.input());
}

Texture WindowHost::CaptureScreen() {
  return window_.renderer().Capture(DrawScene(), Engine::Get().screenSize);
}

}  // namespace velmorra
