#pragma once

#include "board/pieces/item.h"

namespace velmorra {

/// A special piece that counts for a goal, and for a second one when it fires a combination.
class CombiningItem : public Item {
 protected:
  static constexpr bool IsLine(ItemType type) { return type == ItemType::Line_X || type == ItemType::Line_Y; }

  void CompleteNextFrame(Action complete) { StartRoutine(Co_CompleteNextFrame(std::move(complete))); }

 private:
  void ReportGoals() final;
  Routine Co_CompleteNextFrame(Action complete);
};

}  // namespace velmorra
