#pragma once

#include <functional>

#include "core/base/decimal.h"
#include "core/base/parse.h"
#include "engine/base/enum.h"

namespace velmorra {

/// The fields of one line of a table, taken from left to right.
class TableLine {
 public:
  explicit TableLine(std::string_view line) : fields_(Split(line, '|')) {}

  /// Fills the columns in order. False when a field is missing or does not parse.
  template <class... Columns>
  bool Read(Columns&... columns) {
    return ((next_ < fields_.size() && Parse(fields_[next_++], columns)) && ...);
  }

  /// Reads all but the first and the last field. From an empty field on, the values stay zero.
  template <class T>
  bool ReadLevels(std::vector<T>& levels) {
    if (fields_.size() < 2) return false;
    levels.assign(fields_.size() - 2, T{});
    for (size_t i = 0; i < levels.size() && !fields_[i + 1].empty(); ++i) {
      if (!Parse(fields_[i + 1], levels[i])) return false;
    }
    return true;
  }

 private:
  static bool Parse(std::string_view field, std::string& column) {
    column = field;
    return true;
  }

  template <class T>
  static bool Parse(std::string_view field, T& column) {
    std::optional<T> value;
    if constexpr (std::is_same_v<T, Decimal>) {
      value = Decimal::Parse(field);
    } else if constexpr (NamedEnum<T>) {
      value = ParseEnum<T>(Trimmed(field));
    } else {
      value = ParseNumber<T>(field);
    }
    if (value) column = *value;
    return value.has_value();
  }

  std::vector<std::string_view> fields_;
  size_t next_ = 0;
};

/// Hands the lines of "Table/<name>" to `take`, up to the first empty one. False when the table is missing or
/// `take` refuses a line.
bool ForEachTableLine(std::string_view name, const std::function<bool(TableLine&)>& take);

/// Appends a record for each line, with `columns` naming its fields in the table's order.
template <class Record, class... Types>
bool LoadTable(std::string_view name, std::vector<Record>& records, Types Record::*... columns) {
  return ForEachTableLine(name, [&](TableLine& line) {
    Record record;
    if (!line.Read(record.*columns...)) return false;
    records.push_back(std::move(record));
    return true;
  });
}

}  // namespace velmorra
