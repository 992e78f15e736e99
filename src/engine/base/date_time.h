#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmorra {

/// A date and time of day without a zone, in ticks of 100 ns since 0001-01-01. Arithmetic saturates at the
/// years 1 and 9999.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  struct Calendar {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  };

  /// The smallest date.
  constexpr DateTime() = default;
  static DateTime FromTicks(int64_t ticks);
  static DateTime Of(const Calendar& calendar);
  /// Reads "yyyy-MM-ddTHH:mm:ss" and "yyyy/MM/dd HH:mm:ss"; a fraction and a final Z are passed over.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  Calendar Split() const;
  /// Midnight of the same day.
  DateTime Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86'400); }
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
  }

  /// "yyyy-MM-ddTHH:mm:ss", in every locale.
  std::string ToSortable() const;
  /// "yyyy/MM/dd HH:mm:ss", in every locale.
  std::string ToSlashed() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace velmorra
