#pragma once

#include "core/base/decimal.h"
#include "stage/ports.h"

namespace velmorra {

/// The short form of an amount of air: "999", "1.50K", "2.50M". A unit needs more than one of itself, so a
/// thousand reads "1000" and a million "1000.00K".
std::string AirCurrencyText(Decimal number);

/// Lends that form to the stage's popups.
class GardenAirFormat final : public AirFormat {
 public:
  std::string GetAirCurrencyText(const Decimal& amount) const override { return AirCurrencyText(amount); }
};

}  // namespace velmorra
