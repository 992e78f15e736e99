/*
 * Checks a decimal number type that keeps nine places after the point and reaches from -(2^96 - 1)
 * to 2^96 - 1. Text goes in through Parse and comes back through ToString, ToFixed or JSON, so
 * most results are compared as exact text. Parse refuses a number beyond the range, whereas
 * arithmetic and conversion from floating point stop at the nearer limit.
 */
#include "core/base/decimal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/data/json.h"

namespace velmorra {
namespace {

constexpr const char* kMax = "79228162514264337593543950335";
constexpr const char* kMin = "-79228162514264337593543950335";

Decimal D(std::string_view text) { return Decimal::Parse(text).value(); }

TEST(Decimal, ReadsBackWhatItWrites) {
  for (const char* text : {"0", "100", "-0.5", "0.000000001", "12345678901234567890123456.789", kMax, kMin}) {
    EXPECT_EQ(D(text).ToString(), text);
    EXPECT_EQ(FromJson<Decimal>(ToJson(D(text)), "test"), D(text));
  }
  // Digits past the ninth place are rounded, not refused: 0.0000000015 lies halfway and becomes
  // 0.000000002.
  EXPECT_EQ(D(" +1.50 ").ToString(), "1.5");
  EXPECT_EQ(D(".0000000015").ToString(), "0.000000002");
  for (const char* text :
       {"", "-", ".", "1,5", "1.2.3", "1e3", "--1", "79228162514264337593543950336",
        "79228162514264337593543950335.1", "99999999999999999999999999999999999999999999"}) {
    EXPECT_FALSE(Decimal::Parse(text)) << text;
  }
}

TEST(Decimal, IsExactAndSaturates) {
  // Results are rounded at the ninth place, so -0.000000001 * 0.5 still gives -0.000000001. A
  // non-zero number divided by zero goes to the limit of its sign, and 0 / 0 gives 0.
  const struct {
    const char* a;
    char operation;
    const char *b, *result;
  } cases[] = {
      {"0.1", '+', "0.2", "0.3"},
      {kMax, '+', kMax, kMax},
      {kMin, '-', "1", kMin},
      {kMax, '-', "0.000000001", "79228162514264337593543950334.999999999"},
      {"1.5", '*', "-2.5", "-3.75"},
      {"-0.000000001", '*', "0.5", "-0.000000001"},
      {"123456789012345.678", '*', "98765432109876.5", "12193263113702174098917895888.767"},
      {kMax, '*', "0.5", "39614081257132168796771975167.5"},
      {"0.5", '*', kMax, "39614081257132168796771975167.5"},
      {"1.9", '*', kMax, kMax},
      {kMax, '*', kMin, kMin},
      {kMax, '*', "0", "0"},
      {"2", '/', "-3", "-0.666666667"},
      {kMax, '/', "1000000000000000", "79228162514264.337593544"},
      {"70000000000000000000000000000", '/', kMax, "0.883524214"},
      {kMax, '/', "0.5", kMax},
      {"-1", '/', "0", kMin},
      {"0", '/', "0", "0"},
  };
  for (const auto& [a, operation, b, result] : cases) {
    const Decimal got = operation == '+'   ? D(a) + D(b)
                        : operation == '-' ? D(a) - D(b)
                        : operation == '*' ? D(a) * D(b)
                                           : D(a) / D(b);
    EXPECT_EQ(got.ToString(), result) << a << operation << b;
  }
}

TEST(Decimal, RoundsHalfAwayFromZero) {
  EXPECT_EQ(D("2.5").ToFixed(0), "3");
  // A double holds slightly less than 1.005 and would print -1.00 here.
  EXPECT_EQ(D("-1.005").ToFixed(2), "-1.01");
  EXPECT_EQ(D("999.995").ToFixed(2), "1000.00");
  // A result that rounds to zero loses its minus sign.
  EXPECT_EQ(D("-0.004").ToFixed(2), "0.00");
  EXPECT_EQ(D("-7.9").Truncate(), -7);
}

TEST(Decimal, TakesFloatsAsTheyPrint) {
  EXPECT_EQ(Decimal::Of(0.02f), D("0.02"));
  EXPECT_EQ(Decimal::Of(1e300), Decimal::Max());
  EXPECT_EQ(Decimal::Of(-INFINITY), -Decimal::Max());
  EXPECT_EQ(Decimal::Of(std::nan("")), 0);
  // Far below the ninth place, so nothing of it is left.
  EXPECT_EQ(Decimal::Of(-2.2250738585072014e-308), 0);
}

}  // namespace
}  // namespace velmorra
