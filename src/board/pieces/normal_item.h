#pragma once

#include "board/pieces/item.h"

namespace velmorra {

/// The coloured piece that fills the board.
class NormalItem final : public Item {
 public:
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
  int GetDestoryScore(bool combo) const override;
  void Brust(Action complete) override;
  void CombineBrust(ItemType combinetype, Action complete) override;
  void RainbowBurstEffect();

  /// A colour clear is about to burst the piece.
  bool isRainbowBurst = false;

 private:
  void ReportGoals() override;
};

}  // namespace velmorra
