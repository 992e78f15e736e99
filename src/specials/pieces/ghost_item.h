#pragma once

#include "specials/pieces/animated_item.h"

namespace velmorra {

/// Combines with any piece, and turns three ordinary pieces into bombs.
class GhostItem final : public AnimatedItem {
 public:
  void Describe(Fields& f) override;
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
  void Brust(Action complete) override;
  bool CheckCombine(ItemType /*combinetype*/) const override { return true; }
  void CombineBrust(ItemType combinetype, Action complete) override;

  void InitSprite();
  void SetBrustSprite();
  void Animation_play() { Animate(List_PlayAnimSprite, true); }

 private:
  /// A ghost has its two looks whatever colour a stage gives it.
  void SetSprite(int /*index*/) override { Item::SetSprite(kWaiting); }

  enum Look { kWaiting, kBursting };

  Frames List_IdleAnimSprite;
  Frames List_PlayAnimSprite;
};

}  // namespace velmorra
