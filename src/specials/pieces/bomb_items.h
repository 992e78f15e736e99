#pragma once

#include "specials/pieces/combining_item.h"

namespace velmorra {

/// Blasts the cells round it. It combines with every special piece but the rainbow, which takes that pair.
class BombItem final : public CombiningItem {
 public:
  void Brust(Action complete) override;
  bool CheckCombine(ItemType combinetype) const override;
  void CombineBrust(ItemType combinetype, Action complete) override;
};

/// A piece of bonus time: it combines with nothing, though a ghost may set it off.
class BonusBombItem final : public Item {
 public:
  void Brust(Action complete) override { StartRoutine(CoroutineBrust(std::move(complete))); }

 private:
  Routine CoroutineBrust(Action complete);
};

/// The other piece of bonus time. It bursts its four diagonal neighbours.
class BonusCrossItem final : public Item {
 public:
  void Brust(Action complete) override;
};

}  // namespace velmorra
