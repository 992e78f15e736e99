#pragma once

#include "engine/base/date_time.h"
#include "engine/base/per_scene.h"

namespace velmorra {

/// Keeps the day on which the native ads were last counted afresh.
class Velmorra_DateTimeManager {
 public:
  static Velmorra_DateTimeManager* const Instance;

  DateTime LatestDay() const { return latestDay; }
  void SetLatestDay(DateTime date) { latestDay = date; }
  /// A text that is no date changes nothing.
  void SetLatestDay(std::string_view strLatestDay);
  void SaveLatestDay() const;
  void LoadLatestDay();

  /// Whole days from `d1` to `d2`, towards zero.
  static int DaysBetween(DateTime d1, DateTime d2);
  static int MinutesBetween(DateTime d1, DateTime d2);

 private:
  DateTime latestDay;
};

}  // namespace velmorra
