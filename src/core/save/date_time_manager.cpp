/*
 * Holds one date per scene, moves it to and from the protected store as sortable text, and counts
 * whole units between two dates.
 */
#include "core/save/date_time_manager.h"

#include <algorithm>
#include <climits>

#include "core/save/security_prefs.h"

namespace velmorra {
namespace {

constexpr std::string_view kKey = "LatestDay";

int WholeUnits(DateTime from, DateTime to, int64_t ticksPerUnit) {
  // The division drops the remainder, so 36 hours are 1 day and -36 hours are -1. The clamp keeps
  // huge spans from wrapping in the cast to int.
  return static_cast<int>(std::clamp<int64_t>((to.Ticks() - from.Ticks()) / ticksPerUnit, INT_MIN, INT_MAX));
}

}  // namespace

Velmorra_DateTimeManager* const Velmorra_DateTimeManager::Instance = &PerScene<Velmorra_DateTimeManager>();

void Velmorra_DateTimeManager::SetLatestDay(std::string_view strLatestDay) {
  // Keeps the present date when the text does not parse.
  latestDay = DateTime::Parse(strLatestDay).value_or(latestDay);
}

void Velmorra_DateTimeManager::SaveLatestDay() const {
  SecurityPrefs::SetString(kKey, latestDay.ToSortable());
}

void Velmorra_DateTimeManager::LoadLatestDay() { SetLatestDay(SecurityPrefs::GetString(kKey)); }

int Velmorra_DateTimeManager::DaysBetween(DateTime d1, DateTime d2) {
  return WholeUnits(d1, d2, DateTime::kTicksPerDay);
}

int Velmorra_DateTimeManager::MinutesBetween(DateTime d1, DateTime d2) {
  return WholeUnits(d1, d2, DateTime::kTicksPerSecond * 60);
}

}  // namespace velmorra
