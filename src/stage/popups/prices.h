#pragma once

namespace velmorra {

/// Where the buy-price table's rows for the first continue, booster pack and star are.
enum class PriceRow { Continue = 1, BoosterPack = 4, Star = 7 };

int PriceAt(PriceRow first, int offset);

}  // namespace velmorra
