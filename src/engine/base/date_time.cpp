/*
 * Converts between ticks, calendar fields and text for dates in the years 1 to 9999. Every tick
 * count passes through `FromTicks`, whose clamp keeps it in range, so `Split` and the formatting
 * need no checks of their own. `Parse` is strict about form and values, whereas `Of` accepts
 * fields beyond their usual range.
 */
#include "engine/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace velmorra {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days kFirstDay = std::chrono::year{1} / 1 / 1;
constexpr sys_days kDayAfterLast = std::chrono::year{10'000} / 1 / 1;
// Comes to 3,155,378,975,999,999,999, about a third of what 64 bits hold. `AddSeconds` relies on
// that room.
constexpr int64_t kLastTick = (kDayAfterLast - kFirstDay).count() * DateTime::kTicksPerDay - 1;

year_month_day DayOf(const DateTime::Calendar& c) { return std::chrono::year{c.year} / c.month / c.day; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Whether `text` is `shape` with a digit for each 0.
bool HasShape(std::string_view text, std::string_view shape) {
  // Texts of different length are never equal, so a head that passes has all 19 characters and
  // `Parse` may index it freely.
  return std::ranges::equal(text, shape, [](char c, char s) { return s == '0' ? IsDigit(c) : c == s; });
}

bool IsFractionAndZone(std::string_view rest) {
  // Takes "", "Z", ".25" and ".25Z", but neither a lone "." nor an offset such as "+01:00". The Z
  // is dropped without any conversion.
  if (rest.ends_with('Z')) rest.remove_suffix(1);
  return rest.empty() || (rest.size() > 1 && rest[0] == '.' && std::ranges::all_of(rest.substr(1), IsDigit));
}

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime result;
  result.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
  return result;
}

// The month must be valid, but a day past the end of its month runs on into the next, and so does
// the time: hour 25 becomes 1 o'clock on the following day.
DateTime DateTime::Of(const Calendar& c) {
  if (c.year < 1) return {};
  if (c.year > 9999) return FromTicks(kLastTick);
  const DateTime midnight = FromTicks((sys_days(DayOf(c)) - kFirstDay).count() * kTicksPerDay);
  return midnight.AddSeconds(c.hour * 3600.0 + c.minute * 60.0 + c.second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kSortable = "0000-00-00T00:00:00";
  constexpr std::string_view kSlashed = "0000/00/00 00:00:00";
  const std::string_view head = text.substr(0, kSortable.size());
  if (!HasShape(head, kSortable) && !HasShape(head, kSlashed)) return std::nullopt;
  if (!IsFractionAndZone(text.substr(head.size()))) return std::nullopt;

  // Reads two digits at an offset: in "2024-03-05T07:08:09", `pair(0)` is 20 and `pair(2)` is 24,
  // which makes 2024. Both shapes have their digits at the same places.
  const auto pair = [head](size_t at) { return (head[at] - '0') * 10 + (head[at + 1] - '0'); };
  const Calendar c{pair(0) * 100 + pair(2), pair(5), pair(8), pair(11), pair(14), pair(17)};
  // `ok` knows the length of months and leap years, so 29 February passes in 2024 and fails in
  // 2023. Without this check `Of` would quietly move such a date.
  if (c.year < 1 || !DayOf(c).ok() || c.hour > 23 || c.minute > 59 || c.second > 59) return std::nullopt;
  return Of(c);
}

DateTime::Calendar DateTime::Split() const {
  const year_month_day date = kFirstDay + std::chrono::days(ticks_ / kTicksPerDay);
  // The division drops the part of a second, so a round trip through `Calendar` or text loses it.
  const int seconds = static_cast<int>(ticks_ % kTicksPerDay / kTicksPerSecond);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

DateTime DateTime::AddSeconds(double seconds) const {
  // A NaN would pass through the clamp, and converting it to an integer is undefined.
  if (std::isnan(seconds)) return *this;
  constexpr double kWholeRange = static_cast<double>(kLastTick) / kTicksPerSecond + 1;
  // Whole seconds go apart from the fraction: as one product, centuries would lose their last ticks.
  double whole = 0;
  // The clamp limits the step to about the whole range, so the sum below stays under 6.4e18 and
  // cannot overflow before `FromTicks` cuts it. Both parts keep the sign: -1.5 splits into -1 and
  // -0.5, or -10,000,000 and -5,000,000 ticks.
  const double fraction = std::modf(std::clamp(seconds, -kWholeRange, kWholeRange), &whole);
  return FromTicks(ticks_ + static_cast<int64_t>(whole) * kTicksPerSecond +
                   std::llround(fraction * kTicksPerSecond));
}

std::string DateTime::ToSortable() const {
  const Calendar c = Split();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute,
                     c.second);
}

std::string DateTime::ToSlashed() const {
  const Calendar c = Split();
  return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute,
                     c.second);
}

}  // namespace velmorra
