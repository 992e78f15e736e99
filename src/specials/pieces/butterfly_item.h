#pragma once

#include "core/data/match_define.h"
#include "specials/pieces/animated_item.h"

namespace velmorra {

/// Flies to the cell that helps the goals most. Of the combinations it fires only the one with its own kind.
class ButterFlyItem final : public AnimatedItem {
 public:
  void Describe(Fields& f) override;
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
  void SetSprite(int index) override;
  void Brust(Action complete) override;
  bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
  void CombineBrust(ItemType combinetype, Action complete) override;

  void Animation_Fly();

 private:
  /// By colour, red first.
  std::array<Frames, MatchDefine::MaxColor> List_IdleFrameInfo, List_FlyFrameInfo;
};

}  // namespace velmorra
