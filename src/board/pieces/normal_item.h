#pragma once

#include "board/pieces/item.h"

namespace velmorra {

/// A piece that is told when its burst is part of a colour clear.
class IRainbowBurst {
 public:
  virtual ~IRainbowBurst() = default;

  virtual void RainbowBurstEffect() = 0;

  /// A colour clear is about to burst the piece.
  bool isRainbowBurst = false;
};

/// The coloured piece that fills the board.
class NormalItem final : public Item, public IRainbowBurst {
 public:
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
  int GetDestoryScore(bool combo) const override;
  void Brust(Action complete) override;
  void CombineBrust(ItemType combinetype, Action complete) override;
  void RainbowBurstEffect() override;

 private:
  void ReportGoals() override;
};

}  // namespace velmorra
