#pragma once

#include "board/cells/board.h"

namespace velmorra {

/// Stands in for every special piece where the board is tested alone. It bursts without an ability, two of
/// them combine into nothing, and as a jelly monster it only counts what it eats.
class PlainSpecial final : public Item {
 public:
  void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override {
    Item::Init(board, type, color, val, copy);
    Match = HasColor(type);
    m_Brust = type != ItemType::JellyMon;
    eaten = 0;
  }
  void SetSprite(int /*index*/) override {}
  void Brust(Action complete) override { complete(); }
  bool CheckCombine(ItemType partner) const override { return Combines(m_ItemType) && Combines(partner); }
  void CombineBrust(ItemType partner, Action complete) override {
    if (partner != ItemType::None) (this == Swap_A ? Swap_B : Swap_A)->m_Board->CombineBrust(ItemType::None);
    complete();
  }
  bool IsHungry() const override { return m_ItemType == ItemType::JellyMon; }
  void EatCount() override { ++eaten; }
  void CopyFrom(const Item& original) override { eaten = static_cast<const PlainSpecial&>(original).eaten; }

  int eaten = 0;

 private:
  static bool Combines(ItemType type) { return type > ItemType::Normal && type < ItemType::CondItem_Last; }
};

}  // namespace velmorra
