/*
 * Finds a buy price by a group's first row plus an offset, so Star with offset 2 reads row 9.
 */
#include "stage/popups/prices.h"

#include "core/base/debug.h"
#include "shell/shortcuts.h"

namespace velmorra {

int PriceAt(PriceRow first, int offset) {
  const size_t row = static_cast<size_t>(first) + offset;
  if (row < Tables().m_buyprice.size()) return Tables().m_buyprice[row].buyprice;
  Debug::LogError("Table/8_buyprice has no row {}", row);
  return 0;
}

}  // namespace velmorra
