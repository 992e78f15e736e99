/*
 * Keeps the timers of the sale, the mission and two rewarded video cooldowns as end times in local
 * clock ticks. Init loads the stored values and starts a routine that refreshes the texts on the
 * map and in the shops once a second. Finding a timer due is also what ends it: RefreshTimer
 * formats the time that is left, or else cleans up after a cooldown or a mission. The checks that
 * span days are separate and compare dates kept in Prefs.
 */
#include "shell/timers/time_manager.h"

#include <climits>

#include "core/save/security_prefs.h"
#include "engine/platform/host.h"
#include "engine/platform/prefs.h"
#include "services/ads/ad_manager.h"
#include "shell/map/world_map_ui.h"
#include "shell/shop/shop_pop.h"

namespace velmorra {
namespace {

constexpr std::string_view kSaleKey = "SuperSaleTime";
constexpr std::string_view kMissionKey = "MissionTime";
constexpr float kInterstitialPause = 120;

/// A date in the plain store, some days apart from one time to the next.
struct RecurringDay {
  std::string_view key;
  int days;

  bool HasPassed() const {
    // A missing or unreadable date counts as passed, so a check holds the first time, before any
    // date is stored.
    const std::optional<DateTime> day = DateTime::Parse(Prefs::Get().GetString(key));
    return !day || *day < LocalNow();
  }
  void SetNext() const {
    Prefs::Get().SetString(key, LocalNow().AddDays(days).ToSlashed());
    Prefs::Get().Save();
  }
};

constexpr RecurringDay kAdFreeDay{"AddFreeDate", 1};
constexpr RecurringDay kSaleDay{"SuperSaleDay", 5};
constexpr RecurringDay kMissionDay{"MissionDay", 3};

void ClearEndTime(int64_t& time, std::string_view key) {
  // The store is written only when the time was not 0 yet. The caller comes here every second
  // while a place is ready, and would otherwise write each time.
  if (std::exchange(time, 0) != 0) SecurityPrefs::SetLong(key, 0);
}

}  // namespace

void TimeManager::Init() {
  // The shop calls Init when this is false, so setting it keeps a second refresh routine from
  // being started there.
  timemanagerInitchk = true;
  m_supersaleremaintime = SecurityPrefs::GetLong(kSaleKey);
  m_missionremaintime = SecurityPrefs::GetLong(kMissionKey);
  worldMapTopRightAdRemainTime = SecurityPrefs::GetLong(kMapCooldownKey);
  shopAdRemainTime = SecurityPrefs::GetLong(kShopCooldownKey);
  optionSetting();
  // The routine started below reads this flag, so it is set first. A stored 0 counts as due and
  // means no mission is running.
  missiontimechk = !IsReadyRemainTime(m_missionremaintime);
  timechk();
}

void TimeManager::optionSetting() { notification = SecurityPrefs::GetInt("notification", 1); }

void TimeManager::changeinterstitial() {
  interstitialCheck = false;
  Invoke(kInterstitialPause, [this] { change(); });
}

bool TimeManager::IsReadyRemainTime(int64_t time) { return time <= LocalNow().Ticks(); }

bool TimeManager::IsReadyAds(RewardVideoPlace place) const {
  if (!AdManager::Instance->IsAdRewardedReady(place)) return false;
  if (place == RewardVideoPlace::GameShop) return IsReadyRemainTime(shopAdRemainTime);
  if (place == RewardVideoPlace::WorldMap_TopRight) return IsReadyRemainTime(worldMapTopRightAdRemainTime);
  return true;
}

Routine TimeManager::UpdateRemainTimeTexts() {
  while (true) {
    RefreshCountdowns();
    co_await Seconds(1);
  }
}

void TimeManager::RefreshCountdowns() {
  WorldMapUI& map = *WorldMapUI::instance;
  if (supersaletimechk) map.saletimedisplay(RefreshTimer(m_supersaleremaintime, kSuperSale));
  if (missiontimechk) map.missiontimedisplay(RefreshTimer(m_missionremaintime, kMission));
  map.SetTopRightAdRemainText(RefreshTimer(worldMapTopRightAdRemainTime, kFreeCoin));
  for (ShopPop* shop : ShopPop::All()) shop->RefreshCountdowns();
}

std::string TimeManager::RefreshTimer(int64_t time, int type) {
  if (const int64_t now = LocalNow().Ticks(); time > now) {
    // The division drops the fraction: 1.5 seconds left shows as "00:01", and the last part of a
    // second as "00:00". The cap keeps a far end time within an int.
    return MakeTimeFromSecond(std::min<int64_t>((time - now) / DateTime::kTicksPerSecond, INT_MAX));
  }
  if (type == kFreeCoin) EndCooldowns();
  if (type == kMission) EndMission();
  return {};
}

// When a cooldown is due but no video is loaded, nothing changes and the next refresh tries again.
// That is how the button comes back later, when a video arrives. Both places are checked,
// whichever timer led here.
void TimeManager::EndCooldowns() {
  if (IsReadyAds(RewardVideoPlace::WorldMap_TopRight)) {
    WorldMapUI::instance->freecoindisplay();
    ClearEndTime(worldMapTopRightAdRemainTime, kMapCooldownKey);
  }
  if (IsReadyAds(RewardVideoPlace::GameShop)) {
    for (ShopPop* shop : ShopPop::All()) shop->freecoindisplay();
    ClearEndTime(shopAdRemainTime, kShopCooldownKey);
  }
}

void TimeManager::EndMission() {
  // With the flag off, RefreshCountdowns stops asking for the mission, so this does not repeat
  // each second.
  missiontimechk = false;
  WorldMapUI::instance->HideMissionIcon();
  SecurityPrefs::SetLong(kMissionKey, 0);
  SecurityPrefs::SetInt("nowmissionlevel", 0);
}

// 3599 gives "59:59" and 3725 gives "01:02:05". Hours do not wrap into days: 86400 gives
// "24:00:00".
std::string TimeManager::MakeTimeFromSecond(int seconds) {
  if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void TimeManager::SetSaleTimer(int type) {
  const int64_t end = LocalNow().AddSeconds(duringtime).Ticks();
  if (type == kSuperSale) SecurityPrefs::SetLong(kSaleKey, end);
  if (type == kMission) SecurityPrefs::SetLong(kMissionKey, end);
  SecurityPrefs::Save();
}

bool TimeManager::AddFreeCheck() { return kAdFreeDay.HasPassed(); }
bool TimeManager::SuperSaleDayChk() { return kSaleDay.HasPassed(); }
bool TimeManager::MissionDayChk() { return kMissionDay.HasPassed(); }
void TimeManager::AddFreeSetting() { kAdFreeDay.SetNext(); }
void TimeManager::SuperSaleDaySetting() { kSaleDay.SetNext(); }
void TimeManager::MissionDaySetting() { kMissionDay.SetNext(); }

}  // namespace velmorra
