#pragma once

#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/ports.h"
#include "core/ui_base.h"
#include "services/ports.h"
#include "shell/ports.h"
#include "specials/ports.h"

// Ports whose floor is not built yet are connected to these, which do nothing.

namespace velmorra {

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

class UnbuiltJellyMonPrompt final : public JellyMonPrompt {
 public:
  void JellyMon_Select(bool) override {}
};

class UnbuiltRewardBox final : public StageRewardBox {
 public:
  void ReStart() override {}
};

class UnbuiltStageView final : public StageView {
 public:
  void UI_Init() override {}
  Vec2 TopScreenPoint() const override { return {320, 230}; }
  Vec2 BottomScreenPoint() const override { return {320, 1000}; }
  void ScoreUIInit() override {}
  void ScoreText(int, Vec3, ColorType) override {}
  void ScoreUpdate(int) override {}
  void ComboText(int) override {}
  void ShufflingText() override {}
  void MoveLimitSetting(int) override {}
  void MoveWarning() override {}
  void MissionInit(const std::vector<MissionInfo>&) override {}
  void MissionUpdate(int, const MissionInfo&) override {}
  Routine GetMissionItemAnim(Node*, int, MissionKind, int, bool, Action land) override {
    land();
    co_return;
  }
  void BonusTime() override {}
  void ShowSkipButton(Action) override {}
  void HideSkipButton() override {}
  void CashItemUse(Board*) override {}
  int CashUseCount(int) const override { return {}; }
};

class UnbuiltStagePopups final : public StagePopups {
 public:
  void CloseAll() override {}
  void Open(DialogIds) override {}
  void OpenMissionPopup(const Stage&) override {
    MatchManager::Instance->Invoke(0.1, [] { MatchManager::Instance->SetMatchState(MatchState::Playing); });
  }
  void OpenContinuePopup(int, int) override {}
  Admob_NativeAdUI* NativeAdUI() override { return {}; }
};

class UnbuiltTutorial final : public StageTutorial {
 public:
  bool IsShowingPage() const override { return {}; }
  bool StartTutorial(int, int, int) override { return {}; }
  void OnTutorialEnd() override {}
};

class UnbuiltAirAccount final : public AirAccount {
 public:
  void AddMyAir(const Decimal&) override {}
  void SaveMyAir() override {}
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
