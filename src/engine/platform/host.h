#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/base/time.h"

namespace velmorra {

class FontSource;
class StoreBackend;
struct Texture;

/// A film that is decoded as it is watched.
class Movie {
 public:
  virtual ~Movie() = default;
  /// The picture at that time, which only moves on; the last one after the end. Null when there is none.
  virtual const Texture* FrameAt(double seconds) = 0;
};

struct Display {
  /// The game's picture in device pixels.
  Vec2 pixels{640, 1136};
  float dotsPerInch = 160;
};

/// How far the display has come since start-up.
struct Pace {
  int64_t pictures = 0;
  double seconds = 0;
};

/// All that the engine needs from the machine it runs on.
class Host {
 public:
  virtual ~Host() = default;

  /// The player's wall clock.
  virtual DateTime LocalNow() = 0;
  /// What the local clock is ahead of UTC.
  virtual int UtcOffsetSeconds() = 0;

  virtual StoreBackend& Store() = 0;
  /// The folder of the player's own files; it exists.
  virtual std::string PlayerFolder() = 0;
  virtual FontSource& Fonts() = 0;

  virtual Display GetDisplay() = 0;
  /// Unless a host measures it, each frame is shown and takes just its share of a second.
  virtual Pace GetPace() { return {Time::Frame(), Time::Real()}; }
  /// A wish; a host with a window keeps the window.
  virtual void RequestResolution(int width, int height, bool fullScreen) = 0;
  /// The screen as it is now; empty when the host cannot draw.
  virtual Texture CaptureScreen() = 0;
  virtual bool SavePng(const Texture& picture, const std::string& file) = 0;
  /// Null, with an error logged, when the resource cannot be played.
  virtual std::unique_ptr<Movie> OpenMovie(std::string_view path) = 0;

  /// Opens an http, https or mailto link outside the game; refuses any other.
  virtual bool OpenLink(std::string_view url) = 0;

  /// Sends one datagram over IPv4 and returns the reply. Look-up and reply together take at most the timeout.
  virtual std::optional<std::vector<uint8_t>> ExchangeDatagram(const std::string& host, int port,
                                                               std::span<const uint8_t> request,
                                                               int timeoutMs) = 0;
  /// Connects over TCP and returns what the server says before it closes, within the same bound.
  virtual std::optional<std::string> ReadStream(const std::string& host, int port, int timeoutMs) = 0;
};

/// The running engine's wall clock.
DateTime LocalNow();

}  // namespace velmorra
