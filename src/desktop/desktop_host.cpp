/*
 * Implements the host's picture and network calls by passing them on to the PNG writer and to a
 * RemoteServer. Each network call builds its own server object from host, port and timeout, so
 * this class keeps no network state between calls.
 */
#include "desktop/desktop_host.h"

#include "desktop/net/network.h"
#include "desktop/video/png.h"

namespace velmorra {

using std::chrono::milliseconds;

bool DesktopHost::SavePng(const Texture& picture, const std::string& file) { return WritePng(picture, file); }

std::optional<std::vector<uint8_t>> DesktopHost::ExchangeDatagram(const std::string& host, int port,
                                                                  std::span<const uint8_t> request,
                                                                  int timeoutMs) {
  return RemoteServer{host, port, milliseconds(timeoutMs)}.Exchange(request);
}

std::optional<std::string> DesktopHost::ReadStream(const std::string& host, int port, int timeoutMs) {
  return RemoteServer{host, port, milliseconds(timeoutMs)}.ReadAll();
}

}  // namespace velmorra
