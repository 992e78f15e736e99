/*
 * Turns a text or a picture into a request for the platform's activity. A picture is first saved
 * as a PNG in the player's folder, and the request follows only if that succeeds, because it
 * carries the file's address and not the pixels.
 */
#include "services/social/general_share.h"

#include <filesystem>

#include "core/base/debug.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "services/sdk/activity.h"
#include "services/sdk/sdks.h"

namespace velmorra {

void GeneralShare::shareImageWithText(const std::string& title, const std::string& text,
                                      const Texture& picture) {
  Host& host = Engine::Get().host();
  // The name is fixed, so each share reuses one file.
  const std::string path = host.PlayerFolder() + "/ShareImage.png";
  if (!host.SavePng(picture, path)) return Debug::LogError("[GeneralShare] cannot write {}", path);
  ShareAndroidImageWithText(path, title, text);
}

void GeneralShare::ShareAndroidText(const std::string& title, const std::string& text) {
  sdks.activity->startActivity({"text/plain", title, title, text, {}});
}

void GeneralShare::ShareAndroidImageWithText(const std::string& path, const std::string& title,
                                             const std::string& text) {
  // With an error code, exists reports a failure as false and does not throw. The answer is only
  // logged.
  std::error_code error;
  Debug::Log("[GeneralShare] File exist : {}", std::filesystem::exists(path, error) ? "True" : "False");
  Debug::Log("[GeneralShare] file path : {}", path);
  sdks.activity->startActivity({"image/*", title, title, text, "file://" + path});
}

}  // namespace velmorra
