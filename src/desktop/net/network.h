#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmorra {

/// A server on an IPv4 network, and how long one exchange with it may take, the look-up of its name included.
struct RemoteServer {
  /// Sends one datagram and returns the reply.
  std::optional<std::vector<uint8_t>> Exchange(std::span<const uint8_t> request) const;
  /// Connects over TCP and returns what the server says before it closes.
  std::optional<std::string> ReadAll() const;

  std::string host;
  int port = 0;
  std::chrono::milliseconds timeout{0};
};

}  // namespace velmorra
