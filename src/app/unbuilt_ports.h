#pragma once

#include "core/ports.h"
#include "core/ui_base.h"
#include "services/ports.h"
#include "shell/ports.h"

// Ports whose floor is not built yet are connected to these, which do nothing.

namespace velmorra {

class UnbuiltMatch final : public MatchPort {
 public:
  void StartGame(int) override {}
};

class UnbuiltStagePlay final : public StagePlayPort {
 public:
  int StageIndex() override { return 0; }
  void ContinueBonus(int) override {}
};

class UnbuiltContinueOffer final : public ContinueOfferPort {
 public:
  int ContinueType() override { return 0; }
};

class UnbuiltGardenShop final : public GardenShopPort {
 public:
  bool IsGardenGoldShopOpen() override { return false; }
  void OnGoldShopRewardVideoEnd() override {}
};

class UnbuiltTutorialPages final : public TutorialPages {
 public:
  bool IsTutorial() const override { return false; }
  void OnSkipButtonClicked() override {}
};

class UnbuiltBoosterTray final : public BoosterTray {
 public:
  void CashItemUpdate(int) override {}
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

class UnbuiltScreen final : public UI_Base {
 public:
  void StartUI() override {}
  void EndUI() override {}
};

template <class T>
T* Unbuilt() {
  static T port;
  return &port;
}

}  // namespace velmorra
