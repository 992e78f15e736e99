/*
 * Checks that the sale follows the hour of a time server and that loading goes on without an
 * answer. A loopback UDP socket plays the server: OnSaleAfterBoot points the settings at its port
 * before launching, and ServeTime answers from a second thread.
 */
#include <fmt/core.h>

#include <array>
#include <thread>

#include "core/game_manager.h"
#include "engine/platform/prefs.h"
#include "shell/timers/time_manager.h"
#include "support/game/game_fixture.h"
#include "support/loopback_server.h"

namespace velmorra {
namespace {

/// Answers one request with a time in UTC, or gives up after a while.
void ServeTime(const LoopbackServer& server, DateTime time) {
  // The limit lets the thread end, and its join return, if no request comes.
  const timeval patience{.tv_sec = 30};
  setsockopt(server.socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::array<uint32_t, 12> message{};
  sockaddr from{};
  socklen_t size = sizeof from;
  ASSERT_EQ(recvfrom(server.socket.get(), &message, sizeof message, 0, &from, &size), 48);
  // In an NTP packet, word 10 holds the seconds of the transmit time, counted from 1900 in network
  // byte order.
  message[10] = htonl(static_cast<uint32_t>(time.SecondsSince(DateTime::Of({1900}))));
  sendto(server.socket.get(), &message, sizeof message, 0, &from, size);
}

class TimeServerTest : public GameTest {
 protected:
  bool OnSaleAfterBoot() {
    UseSettings(fmt::format(R"({{"timeServer": "127.0.0.1:{}"}})", server.port));
    // The five-day sale would raise the same flag.
    Launch([] { Prefs::Get().SetString("SuperSaleDay", "2099/01/01 00:00:00"); });
    Play("boot");
    return TimeManager::Instance->supersaletimechk;
  }

  const LoopbackServer server{SOCK_DGRAM};
};

TEST_F(TimeServerTest, ItsHourDecidesTheSale) {
  for (const auto& [hour, minute, sale] : {std::tuple{3, 30, true}, {5, 0, false}}) {
    // The thread joins at the end of the round, so two never read the socket together.
    const std::jthread answer(ServeTime, std::cref(server), DateTime::Of({2026, 3, 5, hour, minute}));
    EXPECT_EQ(OnSaleAfterBoot(), sale) << hour;
    EXPECT_EQ(GameManager::Instance->GameData.HotTimeDay, 5);
  }
}

TEST_F(TimeServerTest, ASilentOneDoesNotStopTheLoading) {
  EXPECT_FALSE(OnSaleAfterBoot());
  EXPECT_THAT(logLines, testing::Contains("Failed to get time from the internet"));
}

}  // namespace
}  // namespace velmorra
