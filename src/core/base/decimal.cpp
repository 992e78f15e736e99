/*
 * Calculates with decimal numbers held as whole counts of 1 / kOne. Floats and doubles become
 * decimals by way of their text and Parse. Rounding, multiplying and dividing work on magnitudes
 * and put the sign on last, so halves round away from zero on both sides. A product or quotient
 * that fails its range check becomes kMaxUnits, while Parse returns nothing for text that is too
 * large.
 */
#include "core/base/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/base/parse.h"
#include "engine/data/fields.h"

namespace velmorra {
namespace {

bool AllDigits(std::string_view text) {
  // Also true for empty text, which lets Parse accept "5." and ".5".
  return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

template <std::floating_point T>
Decimal OfShortestText(T number) {
  if (std::isnan(number)) return 0;
  char text[400];  // The longest double, written out in full, has 327 characters.
  const auto written = std::to_chars(text, std::end(text), number, std::chars_format::fixed);
  // The shortest text turns 0.1f into 0.1, not 0.100000001. Parse refuses infinity and numbers out
  // of range, which then become the limit with their sign.
  return Decimal::Parse({text, written.ptr}).value_or(number < 0 ? -Decimal::Max() : Decimal::Max());
}

}  // namespace

Decimal Decimal::Of(float number) { return OfShortestText(number); }
Decimal Decimal::Of(double number) { return OfShortestText(number); }

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  text = Trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == text.npos ? "" : text.substr(point + 1);
  if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

  Units units = 0;
  for (const char digit : whole) {
    units = units * 10 + (digit - '0');
    // Tested at each digit, so a long number is refused before units can overflow.
    if (units > kMaxUnits / kOne) return std::nullopt;
  }
  const auto decimal = [&](size_t place) { return place < fraction.size() ? fraction[place] - '0' : 0; };
  for (int place = 0; place < kDecimals; ++place) units = units * 10 + decimal(place);
  if (decimal(kDecimals) >= 5) ++units;
  if (units > kMaxUnits) return std::nullopt;
  return OfUnits(negative ? -units : units);
}

std::string Decimal::ToString() const {
  std::string text = ToFixed(kDecimals);
  // 2.500000000 becomes 2.5, and 3.000000000 stops at "3.", whose point goes next. The point
  // shields the zeros of a number such as 100.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string Decimal::ToFixed(int decimals) const {
  const Decimal rounded = Round(decimals);
  // The sign is written apart, since -0.5 has the whole part 0. It comes from the rounded value,
  // so -0.001 to two places gives 0.00.
  const std::string whole = fmt::format("{}{}", rounded < 0 ? "-" : "", rounded.Magnitude() / kOne);
  if (decimals <= 0) return whole;
  std::string fraction = fmt::format("{:09}", static_cast<int>(rounded.Magnitude() % kOne));
  fraction.resize(decimals, '0');
  return whole + "." + fraction;
}

double Decimal::ToDouble() const { return static_cast<double>(units_) / static_cast<double>(kOne); }

Decimal Decimal::Round(int decimals) const {
  Units step = 1;
  for (int place = std::max(decimals, 0); place < kDecimals; ++place) step *= 10;
  // Adding half a step before cutting rounds to the nearest: to two places, 1.235 + 0.005 = 1.24.
  const Units rounded = (Magnitude() + step / 2) / step * step;
  return OfUnits(units_ < 0 ? -rounded : rounded);
}

Decimal operator*(Decimal a, Decimal b) {
  using Units = Decimal::Units;
  constexpr Units kOne = Decimal::kOne;
  const Units x = a.Magnitude();
  const Units y = b.Magnitude();
  // Whole part and fraction multiply apart, so that no step needs more than 128 bits.
  Units product = Decimal::kMaxUnits;
  if (y == 0 || x / kOne <= Decimal::kMaxUnits / y) {
    // 1.5 * 2.5 adds 1 * 2.5, 0.5 * 2 and 0.5 * 0.5, which is 2.5 + 1 + 0.25 = 3.75.
    product = x / kOne * y + x % kOne * (y / kOne) + (x % kOne * (y % kOne) + kOne / 2) / kOne;
  }
  return Decimal::OfUnits((a < 0) != (b < 0) ? -product : product);
}

Decimal operator/(Decimal a, Decimal b) {
  using Units = Decimal::Units;
  if (a == 0) return 0;
  const Units divisor = b.Magnitude();
  Units quotient = Decimal::kMaxUnits;
  // Division by zero keeps the limit as its result, negative if a is.
  if (divisor != 0 && a.Magnitude() / divisor <= Decimal::kMaxUnits / Decimal::kOne) {
    quotient = a.Magnitude() / divisor;
    Units rest = a.Magnitude() % divisor;
    for (int place = 0; place < Decimal::kDecimals; ++place) {
      // Ten times the rest may not fit, so it is added ten times and reduced on the way.
      const Units carried = std::exchange(rest, 0);
      quotient *= 10;
      for (int i = 0; i < 10; ++i) {
        rest += carried;
        // Before the addition rest and carried are both below divisor, so one subtraction is
        // enough. In 1 / 3 each place yields a 3 and leaves the same rest.
        if (rest >= divisor) {
          rest -= divisor;
          ++quotient;
        }
      }
    }
    if (rest * 2 >= divisor) ++quotient;
  }
  return Decimal::OfUnits((a < 0) != (b < 0) ? -quotient : quotient);
}

void Transfer(Fields& f, Decimal& value) {
  // A plain number is read through double; text, the form that is written, does not pass through
  // it.
  if (f.Reading() && f.Peek() == Fields::Kind::Number) {
    double number = 0;
    f.Value(number);
    value = Decimal::Of(number);
    return;
  }
  std::string text = value.ToString();
  f.Value(text);
  if (!f.Reading()) return;
  const std::optional<Decimal> parsed = Decimal::Parse(text);
  if (!parsed) f.Fail("needs a decimal number");
  value = *parsed;
}

}  // namespace velmorra
