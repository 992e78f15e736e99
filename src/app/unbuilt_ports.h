#pragma once

#include "board/ports.h"
#include "core/base/decimal.h"
#include "core/ports.h"
#include "services/ports.h"
#include "shell/ports.h"
#include "stage/ports.h"

// Ports whose floor is not built yet are connected to these, which do nothing.

namespace velmorra {

class UnbuiltGardenShop final : public GardenShopPort {
 public:
  bool IsGardenGoldShopOpen() override { return false; }
  void OnGoldShopRewardVideoEnd() override {}
};

class UnbuiltGardenGuide final : public GardenGuide {
 public:
  bool IsGardenTutorialDone() const override { return true; }
  void ShowGardenTutorial() override {}
};

class UnbuiltGardenScreen final : public GardenScreen {
 public:
  void Open() override {}
  bool IsOpen() const override { return false; }
  void LoadCloseTime() override {}
  std::string StrLastCloseTime() const override { return {}; }
  void UpdateGoldLabel() override {}
  ShopPop* GetShopPopup() const override { return nullptr; }
  void OnGoldShopClosed() override {}
};

class UnbuiltAirAccount final : public AirAccount {
 public:
  void AddMyAir(const Decimal&) override {}
  void SaveMyAir() override {}
};

class UnbuiltAirFormat final : public AirFormat {
 public:
  std::string GetAirCurrencyText(const Decimal& amount) const override { return amount.ToFixed(0); }
};

class UnbuiltStageCheats final : public StageCheats {
 public:
  bool ShowsLeftMove() const override { return false; }
};

template <class T>
T* Unbuilt() {
  static T port;
  return &port;
}

}  // namespace velmorra
