#pragma once

#include "engine/scene/component.h"

namespace velmorra {

class Label;
class Sprite;

/// A row of the shop with a pack of gold.
class ShopItem final : public Component {
 public:
  void Describe(Fields& f) override { f("isNoShopItem", isNoShopItem); }

  /// `index` is the row of the shop table.
  void Init(int index);
  void GoldSetting(int gold);
  void SaleGoldSetting(int beforeglod, int nowgold);
  void PaySetting(std::string_view text);
  void GoldSpriteSetting(std::string_view name);
  void displaybestvalue();
  void displaymostpopular();
  void BuyCoinClick();

 private:
  void OnCreate() override;

  Sprite* goldicon = nullptr;
  Label* paylabel = nullptr;
  Label* goldlabel = nullptr;
  Node* shopsale = nullptr;
  Label* salegold = nullptr;
  Label* beforesalegold = nullptr;
  Node* mostpopular = nullptr;
  Node* bestvalue = nullptr;
  int itemindex = 0;
  /// The row has only its picture: no amounts, badges or button of its own.
  bool isNoShopItem = false;
};

/// The shop's row that removes the ads.
class Restore final : public Component {
 public:
  static constexpr int kRow = 7;

  void Init(int index) { itemindex = index; }
  void SetOwned(bool owned);
  void PaySetting(std::string_view text);
  void BuyCoinClick();

 private:
  void OnCreate() override;

  Node* m_restorebg = nullptr;
  Node* button_ = nullptr;
  Label* pricetxt = nullptr;
  int itemindex = 0;
};

}  // namespace velmorra
