/*
 * Talks to servers on the local machine to check a datagram exchange, reading a stream to its end
 * and giving up in time. The threads are declared after their server, so they are joined before
 * its socket goes away.
 */
#include "desktop/net/network.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <thread>

#include "support/loopback_server.h"

namespace velmorra {
namespace {

using namespace std::chrono_literals;

// The zero and the 255 would suffer if the bytes were handled as text.
const std::vector<uint8_t> kRequest{1, 0, 255};

TEST(Network, ExchangesADatagram) {
  const LoopbackServer server(SOCK_DGRAM);
  const std::jthread echo([&] {
    uint8_t bytes[16];
    sockaddr from{};
    socklen_t size = sizeof from;
    const ssize_t count = recvfrom(server.socket.get(), bytes, sizeof bytes, 0, &from, &size);
    sendto(server.socket.get(), bytes, count, 0, &from, size);
  });
  EXPECT_EQ(server.Within(20s).Exchange(kRequest), kRequest);
}

TEST(Network, ReadsAStreamToItsEnd) {
  const LoopbackServer server(SOCK_STREAM);
  const std::jthread talk([&] {
    const Descriptor client(accept(server.socket.get(), nullptr, nullptr));
    send(client.get(), "high ", 5, 0);
    // The pause makes it likely that the text arrives in two parts, which the reader must join.
    // The stream ends when client closes at the end of the thread.
    std::this_thread::sleep_for(20ms);
    send(client.get(), "noon", 4, 0);
  });
  EXPECT_EQ(server.Within(20s).ReadAll(), "high noon");
}

TEST(Network, GivesUpOnSilentAndAbsentServers) {
  EXPECT_FALSE(LoopbackServer(SOCK_DGRAM).Within(50ms).Exchange(kRequest));
  EXPECT_FALSE(LoopbackServer(SOCK_STREAM).Within(50ms).ReadAll());

  // The server is gone after this line, so its address is one where nobody listens. The other two
  // have no host and a port above 65535.
  const RemoteServer closed = LoopbackServer(SOCK_STREAM).Within(1s);
  for (const RemoteServer& server :
       {closed, RemoteServer{"", 123, 1s}, RemoteServer{"127.0.0.1", 70'000, 1s}}) {
    EXPECT_FALSE(server.Exchange(kRequest));
    EXPECT_FALSE(server.ReadAll());
  }
}

}  // namespace
}  // namespace velmorra
