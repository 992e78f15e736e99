#pragma once

#include <functional>

#include "engine/draw/picture.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "engine/text/font_source.h"

namespace velmorra {

/// A store in memory that remembers how it was written to.
class MemoryStore : public StoreBackend {
 public:
  PrefMap Load() override { return values; }
  std::optional<std::string> Commit(const Changes& changes, bool durable) override;

  PrefMap values;
  int commits = 0;
  int durableCommits = 0;
  bool failing = false;
};

/// Every family exists, and every character is a block half an em wide.
class BlockFonts : public FontSource, private Typeface {
 public:
  Typeface* Find(const std::string& /*family*/) override { return this; }

 private:
  bool Has(char32_t /*character*/) override { return true; }
  float Advance(char32_t /*character*/) override { return 0.5f; }
  float Kerning(char32_t /*left*/, char32_t /*right*/) override { return 0; }
  GlyphImage Render(char32_t character, int pixelsPerEm, float spread) override;
};

/// A machine with no window, sound or network, whose clock moves with the frames.
class FakeHost : public Host {
 public:
  ~FakeHost() override;

  DateTime LocalNow() override;
  int UtcOffsetSeconds() override { return utcOffset; }
  StoreBackend& Store() override { return store; }
  /// A throwaway folder, made when first asked for.
  std::string PlayerFolder() override;
  FontSource& Fonts() override { return *fonts; }
  Display GetDisplay() override { return display; }
  void RequestResolution(int width, int height, bool /*fullScreen*/) override {
    requestedResolution = {width, height};
  }
  Texture CaptureScreen() override { return screen; }
  bool SavePng(const Texture& picture, const std::string& file) override;
  std::unique_ptr<Movie> OpenMovie(std::string_view path) override;
  bool OpenLink(std::string_view url) override;
  std::optional<std::vector<uint8_t>> ExchangeDatagram(const std::string& host, int port,
                                                       std::span<const uint8_t> request,
                                                       int timeoutMs) override;
  std::optional<std::string> ReadStream(const std::string& host, int port, int timeoutMs) override;

  /// The wall clock at the engine's start.
  DateTime clock = DateTime::Of({2026, 1, 31, 12, 0, 0});
  int utcOffset = 0;
  MemoryStore store;
  std::unique_ptr<FontSource> fonts = std::make_unique<BlockFonts>();
  Display display;
  Texture screen;
  /// What the network answers; nothing unless set.
  std::function<std::optional<std::vector<uint8_t>>(std::span<const uint8_t> request)> datagramServer;
  std::function<std::optional<std::string>(const std::string& host)> streamServer;

  Vec2 requestedResolution{0};
  std::vector<std::string> openedLinks;
  std::vector<std::string> openedMovies;
  std::vector<std::string> savedPictures;

 private:
  std::string folder_;
};

}  // namespace velmorra
