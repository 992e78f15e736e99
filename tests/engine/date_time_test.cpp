/*
 * Pins down DateTime's tick count, its two text forms and its limits. Parsing gives an empty
 * result for bad text, and arithmetic stops at the first or last date instead of overflowing.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmorra {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
  EXPECT_EQ(DateTime().ToSortable(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime::Of({.year = 1970}).Ticks(), 621'355'968'000'000'000);
}

TEST(DateTime, ReadsBothFormsAndNothingElse) {
  for (const char* text : {"2024-02-29T23:05:09", "2024/02/29 23:05:09", "2024-02-29T23:05:09.1234567Z"}) {
    const auto date = DateTime::Parse(text);
    ASSERT_TRUE(date) << text;
    // The fraction in the third text is accepted but not printed.
    EXPECT_EQ(date->ToSortable(), "2024-02-29T23:05:09");
    EXPECT_EQ(date->ToSlashed(), "2024/02/29 23:05:09");
  }
  // Among the refused: a leap day in a common year, hour 24, year 0, a trailing letter, and
  // slashes joined with a T.
  for (const char* text :
       {"", "2024-02-29", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00",
        "0000-01-01T00:00:00", "2024-01-01T00:00:00x", "2024/01/01T00:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(DateTime, ArithmeticCrossesDaysAndSaturates) {
  const DateTime eve = DateTime::Of({2025, 12, 31, 23, 59, 59});
  EXPECT_EQ(eve.AddSeconds(1.5).ToSortable(), "2026-01-01T00:00:00");
  EXPECT_EQ(eve.AddSeconds(-0.25).SecondsSince(eve), -0.25);
  // 31 days reach 31 January and 28 more the end of February, so the 60th is 1 March.
  EXPECT_EQ(eve.AddDays(60).Date().ToSortable(), "2026-03-01T00:00:00");
  EXPECT_EQ(eve.AddSeconds(1e300).ToSortable(), "9999-12-31T23:59:59");
  EXPECT_EQ(eve.AddSeconds(-std::numeric_limits<double>::infinity()), DateTime());
}

}  // namespace
}  // namespace velmorra
