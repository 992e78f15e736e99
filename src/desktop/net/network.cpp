#include "desktop/net/network.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstring>
#include <future>
#include <thread>

#include "desktop/system/handles.h"

namespace velmorra {
namespace {

using Clock = std::chrono::steady_clock;

/// No reply that the game wants is anywhere near this long.
constexpr size_t kLongestReply = 64 * 1024;

std::optional<sockaddr_in> Resolve(const std::string& host) {
  const addrinfo hints{.ai_family = AF_INET};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
  const Owned<addrinfo, freeaddrinfo> results(found);
  sockaddr_in address{};
  std::memcpy(&address, results->ai_addr, sizeof address);
  return address;
}

// The resolver has no timeout of its own, so it runs on a thread that can be left behind.
std::optional<sockaddr_in> ResolveBy(const std::string& host, Clock::time_point deadline) {
  std::packaged_task lookUp([host] { return Resolve(host); });
  auto address = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
  return address.wait_until(deadline) == std::future_status::ready ? address.get() : std::nullopt;
}

/// A socket on which nothing waits beyond the server's timeout.
class Connection {
 public:
  Connection(const RemoteServer& server, int type)
      : server_(server),
        deadline_(Clock::now() + server.timeout),
        socket_(socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}

  /// A refusal may show only in the first `Receive`.
  bool Connect() {
    if (!socket_ || server_.host.empty() || server_.port < 1 || server_.port > UINT16_MAX) return false;
    auto address = ResolveBy(server_.host, deadline_);
    if (!address) return false;
    address->sin_port = htons(static_cast<uint16_t>(server_.port));
    return connect(socket_.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 ||
           errno == EINPROGRESS;
  }

  bool Send(std::span<const uint8_t> bytes) {
    return send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  /// Empty when the other side has closed; nothing after an error or the deadline.
  std::optional<std::vector<uint8_t>> Receive() {
    std::vector<uint8_t> bytes(kLongestReply);
    for (int left = MillisecondsLeft(); left > 0; left = MillisecondsLeft()) {
      pollfd readable{.fd = socket_.get(), .events = POLLIN};
      poll(&readable, 1, left);
      if (const ssize_t size = recv(socket_.get(), bytes.data(), bytes.size(), 0); size >= 0) {
        bytes.resize(static_cast<size_t>(size));
        return bytes;
      }
      if (errno != EAGAIN && errno != EINTR) break;
    }
    return std::nullopt;
  }

 private:
  int MillisecondsLeft() const {
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count());
  }

  const RemoteServer& server_;
  Clock::time_point deadline_;
  Descriptor socket_;
};

}  // namespace

std::optional<std::vector<uint8_t>> RemoteServer::Exchange(std::span<const uint8_t> request) const {
  Connection connection(*this, SOCK_DGRAM);
  if (!connection.Connect() || !connection.Send(request)) return std::nullopt;
  return connection.Receive();
}

std::optional<std::string> RemoteServer::ReadAll() const {
  Connection connection(*this, SOCK_STREAM);
  if (!connection.Connect()) return std::nullopt;
  std::string text;
  while (text.size() <= kLongestReply) {
    const auto part = connection.Receive();
    if (!part) break;
    if (part->empty()) return text;
    text.append(part->begin(), part->end());
  }
  return std::nullopt;
}

}  // namespace velmorra
