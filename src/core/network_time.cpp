/*
 * Asks servers on the network for the current time, over two protocols. AskTimeServer sends one
 * SNTP datagram and turns the stamp in the reply into a DateTime, while GetNISTDate reads a line
 * of text from randomly picked daytime servers until one parses. Both first split the server's
 * text into host and port, and both treat a silent or malformed answer as no time rather than as
 * an error.
 */
#include "core/network_time.h"

#include <array>

#include "core/base/debug.h"
#include "core/base/parse.h"
#include "core/settings.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/platform/host.h"

namespace velmorra {
namespace {

constexpr int kTimeoutMs = 3000;
constexpr int64_t kTicksPerMs = DateTime::kTicksPerSecond / 1000;

constexpr uint16_t kSntpPort = 123;
constexpr size_t kSntpSize = 48;
/// No leap warning, version 3, client.
constexpr uint8_t kSntpRequest = 0b00'011'011;
constexpr size_t kTransmitSeconds = 40;
constexpr size_t kTransmitFraction = 44;

constexpr uint16_t kDaytimePort = 13;
constexpr int kDaytimeTries = 5;
/// The modified Julian day of 2000-01-01.
constexpr int kDayOfYear2000 = 51'544;

struct EndPoint {
  std::string host;
  int port;
};

// The text after the last colon counts as a port only if it parses as a 16-bit number; otherwise
// the whole text is the host. With a usual port of 123, "host:8123" gives port 8123 and "host"
// gives 123.
EndPoint EndPointOf(std::string_view server, uint16_t usualPort) {
  const size_t colon = server.rfind(':');
  const auto port = colon == server.npos ? std::nullopt : ParseNumber<uint16_t>(server.substr(colon + 1));
  if (!port) return {std::string(server), usualPort};
  return {std::string(server.substr(0, colon)), *port};
}

// The result is 64 bits wide so that the caller can multiply it by 1000 without overflow.
uint64_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
  uint64_t number = 0;
  for (const uint8_t byte : bytes.subspan(at, 4)) number = number << 8 | byte;
  return number;
}

/// "\n60310 24-01-01 03:30:00 00 0 0 123.4 UTC(NIST) * \n"
std::optional<DateTime> ParseDaytime(std::string_view reply) {
  // The length test comes first because substr throws when it starts past the end.
  if (reply.size() < 48 || !reply.substr(38).starts_with("UTC(NIST)")) return std::nullopt;
  const std::optional<int> julian_day = ParseNumber<int>(reply.substr(1, 5));
  const std::optional<int> year = ParseNumber<int>(reply.substr(7, 2));
  if (!julian_day || !year) return std::nullopt;
  const int base_year = *julian_day > kDayOfYear2000 ? 2000 : 1999;
  // The sample above gives 2000 + 24, "-01-01" and "03:30:00", hence 2024-01-01T03:30:00.
  return DateTime::Parse(fmt::format("{}{}T{}", base_year + *year, reply.substr(9, 6), reply.substr(16, 8)));
}

}  // namespace

std::optional<DateTime> AskTimeServer(std::string_view server) {
  const auto [host, port] = EndPointOf(server, kSntpPort);
  const std::array<uint8_t, kSntpSize> request{kSntpRequest};
  const auto reply = Engine::Get().host().ExchangeDatagram(host, port, request, kTimeoutMs);
  if (!reply || reply->size() < kSntpSize) return std::nullopt;

  // A server that does not know the time sends no stamp.
  const uint64_t seconds = BigEndian32(*reply, kTransmitSeconds);
  if (seconds == 0) return std::nullopt;
  // The fraction counts in units of 1/2^32 second: 0x80000000 * 1000 >> 32 is 500 ms.
  const uint64_t milliseconds = seconds * 1000 + (BigEndian32(*reply, kTransmitFraction) * 1000 >> 32);
  return DateTime::FromTicks(DateTime::Of({1900}).Ticks() + static_cast<int64_t>(milliseconds) * kTicksPerMs);
}

DateTime GetNISTDate() {
  const std::vector<std::string>& servers = Settings::Current().daytimeServers;
  Random random(LocalNow().Ticks() / kTicksPerMs % 1000);
  for (int attempt = 1; attempt <= kDaytimeTries && !servers.empty(); ++attempt) {
    const auto [host, port] = EndPointOf(random.Pick(servers), kDaytimePort);
    // A failed read becomes an empty text, which ParseDaytime refuses, so it uses up one try.
    const std::string reply = Engine::Get().host().ReadStream(host, port, kTimeoutMs).value_or("");
    if (Debug::isDebugBuild) Debug::Log(reply);
    if (const std::optional<DateTime> time = ParseDaytime(reply)) return *time;
    Debug::Log("{}번째 시간 받아오기 요청 실패", attempt);
  }
  return {};
}

DateTime GetDummyDate() { return DateTime::Of({2017, 12, 24}); }

uint32_t SwapEndianness(uint64_t number) { return __builtin_bswap32(static_cast<uint32_t>(number)); }

}  // namespace velmorra
