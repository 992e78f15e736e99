#pragma once

#include "desktop/store/sqlite_store.h"
#include "desktop/system/save_folder.h"
#include "desktop/text/system_fonts.h"
#include "engine/platform/host.h"

namespace velmorra {

/// What every host on the desktop has, with a window or without: the player's files, fonts and the network.
class DesktopHost : public Host {
 public:
  /// Throws `StartupError`.
  explicit DesktopHost(const std::filesystem::path& saveFolder)
      : folder_(saveFolder), store_(folder_.path()) {}

  StoreBackend& Store() override { return store_; }
  std::string PlayerFolder() override { return folder_.path(); }
  FontSource& Fonts() override { return fonts_; }

  void RequestResolution(int /*width*/, int /*height*/, bool /*fullScreen*/) override {}
  bool SavePng(const Texture& picture, const std::string& file) override;

  std::optional<std::vector<uint8_t>> ExchangeDatagram(const std::string& host, int port,
                                                       std::span<const uint8_t> request,
                                                       int timeoutMs) override;
  std::optional<std::string> ReadStream(const std::string& host, int port, int timeoutMs) override;

 private:
  SaveFolder folder_;
  SqliteStore store_;
  SystemFonts fonts_;
};

}  // namespace velmorra
