#include "garden/data/air_text.h"

#include "core/base/thousands.h"

namespace velmorra {
namespace {

struct Unit {
  int64_t size;
  char letter;
};

constexpr Unit kUnits[] = {
    {1'000'000'000'000'000, 'Q'},
    {1'000'000'000'000, 'T'},
    {1'000'000'000, 'B'},
    {1'000'000, 'M'},
    {1'000, 'K'},
};

/// A positive `number` in whole `step`s, with a half rounded up.
Decimal CountOf(Decimal number, Decimal step) {
  const Decimal count = (number / step).Round();
  // The quotient was itself rounded, which can lift a number from just below the half onto it.
  return count * step - number > step / 2 ? count - 1 : count;
}

}  // namespace

std::string AirCurrencyText(Decimal number) {
  for (const auto& [size, letter] : kUnits) {
    if (number > size) return WithDecimalMark((CountOf(number, size / 100) / 100).ToFixed(2) + letter);
  }
  return number.ToFixed(0);
}

}  // namespace velmorra
