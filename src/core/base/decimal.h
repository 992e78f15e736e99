#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmorra {

class Fields;

/// An exact signed amount with nine decimals, up to 79228162514264337593543950335. Arithmetic saturates
/// there, and whatever is rounded goes half away from zero.
class Decimal {
 public:
  static constexpr int kDecimals = 9;

  constexpr Decimal() = default;
  template <std::integral T>
  constexpr Decimal(T whole) : units_(static_cast<Units>(whole) * kOne) {}

  static constexpr Decimal Max() { return OfUnits(kMaxUnits); }
  /// The shortest decimal that the number prints as, so 0.1f is 0.1. Not-a-number is 0.
  static Decimal Of(float number);
  static Decimal Of(double number);
  /// Reads an optional sign, digits and a fraction, with blanks around. Nothing beyond the range parses.
  static std::optional<Decimal> Parse(std::string_view text);

  /// Every significant decimal; `Parse` reads it back exactly.
  std::string ToString() const;
  /// Rounded, with exactly that many decimals.
  std::string ToFixed(int decimals) const;
  double ToDouble() const;
  Decimal Round(int decimals = 0) const;
  /// The whole part.
  Decimal Truncate() const { return OfUnits(units_ - units_ % kOne); }

  Decimal operator-() const { return OfUnits(-units_); }
  friend Decimal operator+(Decimal a, Decimal b) { return OfUnits(a.units_ + b.units_); }
  friend Decimal operator-(Decimal a, Decimal b) { return OfUnits(a.units_ - b.units_); }
  friend Decimal operator*(Decimal a, Decimal b);
  /// Anything but 0, divided by 0, saturates.
  friend Decimal operator/(Decimal a, Decimal b);
  Decimal& operator+=(Decimal other) { return *this = *this + other; }
  Decimal& operator-=(Decimal other) { return *this = *this - other; }
  Decimal& operator*=(Decimal other) { return *this = *this * other; }
  Decimal& operator/=(Decimal other) { return *this = *this / other; }
  friend auto operator<=>(const Decimal&, const Decimal&) = default;

 private:
  /// Billionths. The sum of two of the largest still fits.
  using Units = __int128;
  static constexpr Units kOne = 1'000'000'000;
  static constexpr Units kMaxUnits = ((Units{1} << 96) - 1) * kOne;

  static constexpr Decimal OfUnits(Units units) {
    Decimal result;
    result.units_ = units > kMaxUnits ? kMaxUnits : units < -kMaxUnits ? -kMaxUnits : units;
    return result;
  }
  Units Magnitude() const { return units_ < 0 ? -units_ : units_; }

  Units units_ = 0;
};

/// Written as a text, since a JSON number would lose digits; read from either.
void Transfer(Fields& f, Decimal& value);

}  // namespace velmorra
