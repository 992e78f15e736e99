/*
 * Answers the game's questions to a phone's activity with what the desktop has: network
 * interfaces, files in the player's folder, and links opened by the host. Sharing and mail both
 * end in `Open`, and quitting is a request to the engine.
 */
#include "desktop/stand_ins/desktop_activity.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "desktop/stand_ins/courier.h"
#include "desktop/system/handles.h"
#include "engine/engine.h"
#include "engine/platform/host.h"
#include "services/sdk/game_facts.h"
#include "services/sdk/player_file.h"

namespace velmorra {
namespace {

constexpr std::string_view kDeviceIdFile = "device_id";

bool IsANetworkUp() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const Owned<ifaddrs, freeifaddrs> list(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before the family is read.
    const bool addressed =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    // Loopback runs even on a machine with no connection, so it does not count.
    if (addressed && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

std::string PercentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // Works byte by byte, so a space becomes %20 and a UTF-8 "é" becomes %C3%A9. The unsigned type
    // keeps each byte in the range that `isalnum` accepts and the code at two digits.
    encoded += std::isalnum(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

void Open(std::string_view link) { Engine::Get().host().OpenLink(link); }

}  // namespace

bool DesktopActivity::isOnline() {
  const StandInMode mode = ModeOf(StandIn::Network);
  if (mode == StandInMode::Empty || mode == StandInMode::Fails) return false;
  // The game's only server needs no network when it is on this machine.
  const std::string& server = GameFacts::TimeServer();
  return server.starts_with("127.") || server.starts_with("localhost") || IsANetworkUp();
}

std::string DesktopActivity::getDeviceUuid() {
  std::string id = ReadPlayerFile(kDeviceIdFile).value_or("");
  // A missing and an empty file are treated alike. The new id is returned even if it could not be
  // written, and the next call then makes another.
  if (id.empty()) WritePlayerFile(kDeviceIdFile, id = RandomId());
  return id;
}

Activity::PackageInfo DesktopActivity::GetPackageInfo() { return {VELMORRA_VERSION_CODE, VELMORRA_VERSION}; }

void DesktopActivity::Application_Finish() { Engine::Get().RequestQuit(); }

void DesktopActivity::Save_Image(std::span<const uint8_t> data) {
  WritePlayerFile("SavedImage.png", {reinterpret_cast<const char*>(data.data()), data.size()});
}

void DesktopActivity::Share_Function() { Open(GameFacts::ShareLink()); }
void DesktopActivity::CallMoreGame() { Open(GameFacts::MoreGamesLink()); }

void DesktopActivity::startActivity(const SendIntent& intent) {
  // The stream goes into the body as text on a line of its own, not as an attachment.
  const std::string body = intent.stream.empty() ? intent.text : intent.text + "\n" + intent.stream;
  Open(fmt::format("mailto:?subject={}&body={}", PercentEncoded(intent.subject), PercentEncoded(body)));
}

}  // namespace velmorra
