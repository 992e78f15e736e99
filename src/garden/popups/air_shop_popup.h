#pragma once

#include "core/base/decimal.h"
#include "shell/popups/base_dialog.h"

namespace velmorra {

class Grid;
class Label;
class ScrollView;

/// One product of the air shop.
class Garden_AirShopSlot final : public Component {
 public:
  using BuyHandler = std::function<void(int index, Decimal addAir)>;

  /// "0.5 hour", "3 hours", "2 days".
  static std::string DurationText(int productMinute);

  void Describe(Fields& f) override;
  /// Fixes the amount by what the garden yields now.
  void Init(int productIndex, int productMinute, int productPrice, BuyHandler onBuy);
  void OnBuyButtonClicked() { Run(onBuyButtonClick, index, addAir); }

 private:
  void OnCreate() override;
  void SetProductLabel(int productMinute);

  Label* AirLabel = nullptr;
  Label* productLabel = nullptr;
  Label* priceLabel = nullptr;
  BuyHandler onBuyButtonClick;
  int index = 0;
  Decimal addAir;
};

/// Sells so many minutes of the garden's yield for gold. The garden shows it, not the popup manager.
class Garden_AirShopPopup final : public BackBaseDialog {
 public:
  void Describe(Fields& f) override;
  void OnInit() override;
  /// Does nothing while bought air is on its way.
  void BackButtonClick() override;
  bool IsOpen() const { return node().IsActive(); }

 private:
  void OnCreate() override;
  void GridSetting();
  static void UpdateCurrencyLabel();
  void OnSlotBuyButtonClicked(int index, Decimal addAir);
  void OfferGoldShop();

  std::vector<int> productMinutes;
  std::vector<int> productPrices;
  Grid* grid = nullptr;
  ScrollView* scrollView = nullptr;
};

}  // namespace velmorra
