/*
 * Feeds the lines of a table resource to a callback until that refuses one.
 */
#include "core/tables/table_line.h"

#include "core/base/debug.h"
#include "engine/data/resources.h"

namespace velmorra {

bool ForEachTableLine(std::string_view name, const std::function<bool(TableLine&)>& take) {
  const std::optional<std::string> text = Resources::Read(fmt::format("Table/{}", name));
  if (!text) return false;
  int number = 0;
  for (std::string_view line : Split(*text, '\n')) {
    ++number;
    // Must precede the test for an empty line; otherwise a blank line with a Windows ending would
    // not end the table.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) break;
    if (TableLine fields(line); !take(fields)) {
      Debug::LogWarning("Table/{}: line {} cannot be read", name, number);
      return false;
    }
  }
  return true;
}

}  // namespace velmorra
