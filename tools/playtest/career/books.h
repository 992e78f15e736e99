#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/base/decimal.h"

namespace velmorra {
class Fields;
}

namespace velmorra::playtest {

/// What a player owns. Each entry is worked out from the tables, and none of them asks the game what it did.
struct Books {
  /// A plant of the garden's first row. Level 0 is an empty pot.
  struct Pot {
    int plant = 0;
    int level = 0;

    void Describe(Fields& f);
  };

  int gold = 0;
  int stars = 0;
  int cleared = 0;
  /// The best stars of each stage that has been cleared, a digit each.
  std::string records;
  std::array<int, 3> boosters{2, 2, 2};
  /// The special stages whose bonus has been taken.
  std::vector<int> bonuses;
  /// The day of the week of gifts that comes next, from 0.
  int giftDay = 0;
  std::array<Pot, 2> pots;
  /// The least there can be: plants add to it as time goes by.
  Decimal air;

  /// What the running game has on record. Throws `Failure` when its own copies disagree.
  static Books OfGame();
  /// The entries in which `found` departs from these; empty when there is none.
  std::string Mismatch(const Books& found) const;

  // Each of these gives the books as they stand afterwards.

  /// With the gold of its new stars, and of its box.
  Books AfterClear(int stage, int starCount) const;
  /// The same books unless the stage is a special one whose bonus is still to be had.
  Books AfterBonus(int stage) const;
  Books AfterGift() const;
  /// For a stage's first failure, its second, and so on.
  Books AfterContinue(int stage, int failure) const;
  Books AfterBoosterPack(int booster) const;
  Books AfterBoosterUse(int booster) const;
  /// Sows the plant that has the number of an empty pot, or else upgrades the pot's plant.
  Books AfterGardening(int pot) const;
  /// For the cheapest product of the air shop.
  Books AfterAirPurchase() const;

  void Describe(Fields& f);
};

}  // namespace velmorra::playtest
