#pragma once

#include "specials/pieces/combining_item.h"

namespace velmorra {

class ParticleSystem;

/// Clears a colour. Swapped with a special piece, it first turns that colour into pieces of the same kind.
class RainbowItem final : public CombiningItem {
 public:
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
  void Brust(Action complete) override;
  bool CheckCombine(ItemType combinetype) const override;
  void CombineBrust(ItemType combinetype, Action complete) override;

  /// What it does while it clears a colour.
  void RiseAndSpin();

 private:
  void OnCreate() override;
  /// `complete`, after which the aura is gone too.
  Action WithAura(Action complete);

  ParticleSystem* Aura_Light = nullptr;
};

}  // namespace velmorra
