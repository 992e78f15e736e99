/*
 * Draws outcomes for mystery pieces and candy trees from tables of weights, one row for each
 * setting and one column for each outcome. The row sums are kept apart from the weights, so
 * `InitTotal` has to run after the weights are loaded or changed and before a draw. Both kinds of
 * table share the same summing, drawing and loading code and differ only in their sizes and in the
 * filter on columns.
 */
#include "core/data/weights.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/data/fields.h"

namespace velmorra {
namespace {

using Table = std::vector<std::vector<int>>;
/// Whether a column takes part in a draw.
using Filter = bool (*)(size_t column);

// The last setting has a row of its own, hence the + 1; `Last` among the outcomes only marks the
// end, so it serves as the column count unchanged.
constexpr size_t kMysteryRows = static_cast<size_t>(MysterySettingType::Mystery_Last_Test) + 1;
constexpr size_t kMysteryColumns = static_cast<size_t>(MysteryItemType::Last);
constexpr size_t kTreeRows = static_cast<size_t>(S_TreeSettingType::Last_Test) + 1;
constexpr size_t kTreeColumns = static_cast<size_t>(S_TreeItemType::Last);
/// Keeps a row's sum within an int.
constexpr int kMaxWeight = 1'000'000;

bool Any(size_t /*column*/) { return true; }

bool LeavesNoBlocker(size_t column) {
  using enum MysteryItemType;
  const auto outcome = static_cast<MysteryItemType>(column);
  // Depends on the order of `MysteryItemType`: a member inserted before `Rainbow` counts as
  // leaving no blocker without a change here.
  return outcome <= Rainbow || outcome == JellyBear || outcome == Spiral || outcome == TimeBomb ||
         outcome == Chameleon;
}

std::vector<int> SumRows(const Table& table, Filter counts) {
  std::vector<int> sums;
  for (const std::vector<int>& row : table) {
    // The new sum starts at 0, and the reference holds because the vector grows again only after
    // this row is finished.
    int& sum = sums.emplace_back();
    for (size_t column = 0; column < row.size(); ++column) sum += counts(column) ? row[column] : 0;
  }
  return sums;
}

// Takes the weights off a random number until it falls below zero. With weights 2, 0, 3 a draw of
// 1 picks column 0, and a draw of 4 goes to 2, 2, -1 and picks column 2; a zero weight is never
// picked. `totals` must have been summed with the same filter, or the odds shift.
size_t DrawColumn(const Table& table, const std::vector<int>& totals, size_t row, Filter counts) {
  // The totals are empty until `InitTotal` has run, so an earlier draw ends here with column 0.
  if (row >= table.size() || row >= totals.size()) return 0;
  int left = PlayRandom().Range(0, totals[row]);
  for (size_t column = 0; column < table[row].size(); ++column) {
    if (counts(column)) left -= table[row][column];
    if (left < 0) return column;
  }
  return 0;
}

void DescribeTable(Fields& f, Table& table, size_t columns) {
  f("List_Prob", table);
  for (const std::vector<int>& row : table) {
    const bool in_range =
        std::ranges::all_of(row, [](int weight) { return weight >= 0 && weight <= kMaxWeight; });
    // A row may be shorter than the table is wide, because the sums and draws go by the row's own
    // length.
    if (row.size() > columns || !in_range) {
      f.Fail("a row of \"List_Prob\" takes " + std::to_string(columns) + " weights from 0 to a million");
    }
  }
}

}  // namespace

MysteryData::MysteryData() : List_Prob(kMysteryRows, std::vector<int>(kMysteryColumns)) {}

void MysteryData::InitTotal() {
  total = SumRows(List_Prob, Any);
  totalonlyItem = SumRows(List_Prob, LeavesNoBlocker);
}

MysteryItemType MysteryData::Draw(MysterySettingType row, bool onlyItem) const {
  return static_cast<MysteryItemType>(DrawColumn(List_Prob, onlyItem ? totalonlyItem : total,
                                                 static_cast<size_t>(row), onlyItem ? LeavesNoBlocker : Any));
}

void MysteryData::Describe(Fields& f) { DescribeTable(f, List_Prob, kMysteryColumns); }

S_TreeData::S_TreeData() : List_Prob(kTreeRows, std::vector<int>(kTreeColumns)) {}

void S_TreeData::InitTotal() { total = SumRows(List_Prob, Any); }

S_TreeItemType S_TreeData::Draw(S_TreeSettingType row) const {
  return static_cast<S_TreeItemType>(DrawColumn(List_Prob, total, static_cast<size_t>(row), Any));
}

void S_TreeData::Describe(Fields& f) { DescribeTable(f, List_Prob, kTreeColumns); }

}  // namespace velmorra
