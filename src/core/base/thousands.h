#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmorra {

/// How the language of the texts writes a number: what stands between the thousands, and the decimal mark.
struct NumberMarks {
  std::string_view thousands = ",";
  char decimal = '.';
};

/// The marks of the numbers written from now on; a new language brings its own.
void UseNumberMarks(NumberMarks marks);

/// "12,480", or "12.480" or "12 480" in a language that groups so.
std::string WithThousands(int64_t number);

/// A number written with a decimal point, "18.96B", with the language's decimal mark: "18,96B".
std::string WithDecimalMark(std::string number);

}  // namespace velmorra
