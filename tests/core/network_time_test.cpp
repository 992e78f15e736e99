/*
 * Checks how the game gets the time from the internet and marks the sale hours with it. The
 * fixture stands in for the server: it notes each datagram and answers with whatever the test has
 * put in reply. A start of the game asks for the time, turns the sale on or off and stores the day
 * with its three windows. A separate function reads the same kind of time as text from daytime
 * servers.
 */
#include "core/network_time.h"

#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using Bytes = std::vector<uint8_t>;

Bytes ReplyAt(const DateTime::Calendar& time) {
  const auto seconds = static_cast<uint32_t>(DateTime::Of(time).SecondsSince(DateTime::Of({1900})));
  Bytes reply(48);
  // The seconds since 1900 stand in bytes 40 to 43, highest byte first, so the shifts are 24, 16,
  // 8 and 0.
  for (int i = 0; i < 4; ++i) reply[40 + i] = seconds >> (24 - 8 * i);
  return reply;
}

class NetworkTimeTest : public CoreTest {
 protected:
  NetworkTimeTest() {
    host.datagramServer = [this](std::span<const uint8_t> request) {
      requests.emplace_back(request.begin(), request.end());
      return reply;
    };
  }

  /// The stored day and its three windows, after a start.
  static std::string Stored() {
    GameData data;
    data.LoadData_Prefs();
    // The flag picks a character: "-1"[false] is '-' and "-1"[true] is '1'.
    return testing::PrintToString(data.HotTimeDay) + " " + "-1"[data.HotTimeHour1] + "-2"[data.HotTimeHour2] +
           "-3"[data.HotTimeHour3];
  }

  // Without a value the server does not answer at all, which differs from an empty answer.
  std::optional<Bytes> reply;
  std::vector<Bytes> requests;
};

TEST_F(NetworkTimeTest, SpeaksSntp) {
  // Bytes 44 to 47 hold the fraction of a second in units of 2^-32, so 0x80 in the first of them
  // is one half.
  reply = ReplyAt({2024, 1, 1});
  (*reply)[44] = 0x80;
  EXPECT_EQ(GameManager::GetNetworkTime(), DateTime::Of({2024, 1, 1}).AddSeconds(0.5));
  Bytes expected(48);
  // 27 is 00 011 011 in binary: no leap second warning, version 3, client mode.
  expected[0] = 27;
  EXPECT_THAT(requests, testing::ElementsAre(expected));
}

TEST_F(NetworkTimeTest, SaleHoursAreMarkedForTheDay) {
  // The starts build on one another, so their order matters. A mark outlasts its hours, as at
  // 5:00, and goes when the day number changes, as from 5 to 6.
  const struct {
    DateTime::Calendar time;
    bool sale;
    const char* stored;
  } starts[] = {
      {{2026, 3, 5, 1, 59}, false, "5 ---"}, {{2026, 3, 5, 3, 30}, true, "5 1--"},
      {{2026, 3, 5, 4, 59}, true, "5 1--"},  {{2026, 3, 5, 5, 0}, false, "5 1--"},
      {{2026, 4, 5, 19, 0}, true, "5 1-3"},  {{2026, 4, 6, 12, 59}, true, "6 -2-"},
      {{2026, 4, 7, 22, 0}, false, "7 ---"},
  };
  for (const auto& [time, sale, stored] : starts) {
    reply = ReplyAt(time);
    Boot();
    EXPECT_EQ(above.onSale, sale) << DateTime::Of(time).ToSortable();
    EXPECT_EQ(Stored(), stored);
  }
}

TEST_F(NetworkTimeTest, AFailedRequestLeavesTheDayAsItWas) {
  reply = ReplyAt({2026, 3, 5, 3, 30});
  Boot();
  // One byte short and for another day, so accepting it would change the stored day.
  Bytes cut_short = ReplyAt({2026, 3, 6, 11});
  cut_short.pop_back();
  for (const auto& bad : {std::optional<Bytes>(), {Bytes()}, {Bytes(48)}, {cut_short}}) {
    reply = bad;
    logLines.clear();
    Boot();
    EXPECT_FALSE(above.onSale);
    EXPECT_EQ(Stored(), "5 1--");
    EXPECT_THAT(logLines, Contains("Failed to get time from the internet"));
  }
}

TEST_F(NetworkTimeTest, NoRequestIsMadeOfflineOrWithoutAServer) {
  above.online = false;
  Boot();
  above.online = true;
  Settings::Use({.prefs = Settings::Current().prefs});
  Boot();
  EXPECT_THAT(requests, testing::IsEmpty());
}

TEST_F(NetworkTimeTest, TheDaytimeServersGetFiveTries) {
  int failures = 0;
  host.streamServer = [&](const std::string&) {
    return failures-- > 0 ? "busy" : "\n60310 24-01-01 03:30:07 00 0 0 123.4 UTC(NIST) * \n";
  };
  // Four refusals leave the fifth try to succeed; five use up the tries and give the default time.
  failures = 4;
  EXPECT_EQ(GetNISTDate(), DateTime::Of({2024, 1, 1, 3, 30, 7}));
  failures = 5;
  EXPECT_EQ(GetNISTDate(), DateTime());
}

}  // namespace
}  // namespace velmorra
