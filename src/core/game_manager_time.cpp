/*
 * Marks which daily sale windows the player has been online in, by the clock of a time server
 * instead of the device's own. Without a connection or an answer the marks stay as they were.
 */
#include "core/base/debug.h"
#include "core/game_manager.h"
#include "core/network_time.h"
#include "core/ports.h"
#include "core/settings.h"

namespace velmorra {
namespace {

/// Hours of the day in UTC, both included, in which sale prices hold.
struct HotTime {
  int firstHour;
  int lastHour;
  bool GameData::*reached;
};

constexpr HotTime kHotTimes[] = {
    {2, 4, &GameData::HotTimeHour1},
    {10, 12, &GameData::HotTimeHour2},
    {19, 21, &GameData::HotTimeHour3},
};

}  // namespace

DateTime GameManager::GetNetworkTime() {
  const std::string& server = Settings::Current().timeServer;
  if (server.empty()) return {};
  const std::optional<DateTime> time = AskTimeServer(server);
  if (!time) Debug::Log("Failed to get time from the internet");
  return time.value_or(DateTime());
}

void GameManager::GetCurrentTime() {
  if (!corePorts.device->isOnline()) return;
  const DateTime time = GetNetworkTime();
  // The smallest date stands for a failed request, so it must not be taken for a new day.
  if (time == DateTime()) return;

  const DateTime::Calendar now = time.Split();
  // The marks are lowered before the windows are tested, so the current window can be marked anew
  // on the same call.
  if (now.day != GameData.HotTimeDay) {
    GameData.Set(&GameData::HotTimeDay, now.day);
    for (const HotTime& window : kHotTimes) GameData.Set(window.reached, false);
  }
  for (const HotTime& window : kHotTimes) {
    // Only the hour counts, so the window from 10 to 12 lasts until 12:59.
    if (now.hour < window.firstHour || now.hour > window.lastHour) continue;
    if (!(GameData.*window.reached)) GameData.Set(window.reached, true);
    corePorts.saleTimers->RaiseSuperSale();
  }
}

}  // namespace velmorra
