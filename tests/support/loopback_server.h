/*
 * Opens a real socket on the loopback address for tests of network code, and hands out its address
 * with a timeout.
 */
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "desktop/net/network.h"
#include "desktop/system/handles.h"

namespace velmorra {

/// A socket on a free loopback port.
struct LoopbackServer {
  explicit LoopbackServer(int type) : socket(::socket(AF_INET, type, 0)) {
    // The port is left at zero, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    if (type == SOCK_STREAM) listen(socket.get(), 1);
  }

  RemoteServer Within(std::chrono::milliseconds timeout) const { return {"127.0.0.1", port, timeout}; }

  Descriptor socket;
  int port = 0;
};

}  // namespace velmorra
