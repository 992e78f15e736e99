#pragma once

#include <vector>

#include "core/data/kinds.h"

namespace velmorra {

class Fields;

/// How likely each outcome of a mystery piece is: a row for each `MysterySettingType`.
struct MysteryData {
  MysteryData();

  std::vector<std::vector<int>> List_Prob;
  std::vector<int> total;
  /// The sums over the outcomes that put no blocker on the cell.
  std::vector<int> totalonlyItem;

  void InitTotal();
  /// Draws from the play stream, after `InitTotal`. A row without weight gives `Normal`.
  MysteryItemType Draw(MysterySettingType row, bool onlyItem) const;
  void Describe(Fields& f);
};

/// How likely each piece is to drop from a candy tree: a row for each `S_TreeSettingType`.
struct S_TreeData {
  S_TreeData();

  std::vector<std::vector<int>> List_Prob;
  std::vector<int> total;

  void InitTotal();
  /// Draws from the play stream, after `InitTotal`. A row without weight gives `Normal`.
  S_TreeItemType Draw(S_TreeSettingType row) const;
  void Describe(Fields& f);
};

}  // namespace velmorra
