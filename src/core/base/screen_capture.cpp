/*
 * Grabs the screen into `captureTexture` and can write it as a PNG named for the local time.
 * `screenCapture2` runs `screenCapture` first, then asks for the name and logs whether the write
 * succeeded.
 */
#include "core/base/screen_capture.h"

#include <filesystem>

#include "core/base/debug.h"
#include "engine/engine.h"
#include "engine/platform/host.h"

namespace velmorra {

Routine ScreenCapture::screenCapture() {
  co_await EndOfFrame();
  captureTexture = Engine::Get().host().CaptureScreen();
}

Routine ScreenCapture::screenCapture2() {
  // Must finish before the save, since the texture is filled only after the end of the frame.
  co_await screenCapture();
  const std::string file = getCaptureName();
  if (Engine::Get().host().SavePng(captureTexture, file)) {
    Debug::Log("Capture Success: {}", file);
  } else {
    Debug::LogError("Capture Failed: {}", file);
  }
}

std::string ScreenCapture::getCaptureName() const {
  const std::string folder = Engine::Get().host().PlayerFolder() + "/" + saveDir;
  // A folder that cannot be made shows when the picture is written.
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const DateTime::Calendar now = LocalNow().Split();
  // Padding with zeros, month 3 as 03, makes the names sort in order of time.
  return fmt::format("{}/capture_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", folder, now.year, now.month,
                     now.day, now.hour, now.minute, now.second);
}

}  // namespace velmorra
