/*
 * Writes numbers with one pair of marks shared by the whole process: `UseNumberMarks` replaces it,
 * and the two formatting functions read it at each call.
 */
#include "core/base/thousands.h"

#include <algorithm>

namespace velmorra {
namespace {

NumberMarks& Marks() {
  static NumberMarks marks;
  return marks;
}

}  // namespace

// `thousands` is a view, so the characters behind it must live as long as these marks are in use.
void UseNumberMarks(NumberMarks marks) { Marks() = marks; }

std::string WithThousands(int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Runs from the right, so an insertion never shifts a place still to come. In -12480 a mark goes
  // in at 3 and the next place, 0, ends the loop: "-12,480". For -480 the first place is 1, not
  // past the sign, so no mark follows the minus.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3)
    text.insert(at, Marks().thousands);
  return text;
}

std::string WithDecimalMark(std::string number) {
  std::ranges::replace(number, '.', Marks().decimal);
  return number;
}

}  // namespace velmorra
