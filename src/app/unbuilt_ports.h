#pragma once

#include "core/ports.h"
#include "core/ui_base.h"
#include "services/ports.h"

// Ports whose floor is not built yet are connected to these, which do nothing.

namespace velmorra {

class UnbuiltMatch final : public MatchPort {
 public:
  void StartGame(int) override {}
};

class UnbuiltStageList final : public StageListPort {
 public:
  void Init() override {}
  int GetHighestLevel() override { return 0; }
  int GetCurrentStage() override { return 0; }
  int GetLastStage() override { return 0; }
  void SetNowPlayStage(int) override {}
};

class UnbuiltSaleTimers final : public SaleTimerPort {
 public:
  bool SuperSaleDayChk() override { return false; }
  void SuperSaleDaySetting() override {}
  bool MissionDayChk() override { return false; }
  void MissionDaySetting() override {}
  void SetSaleTimer(int) override {}
  void RaiseSuperSale() override {}
};

class UnbuiltStagePlay final : public StagePlayPort {
 public:
  int StageIndex() override { return 0; }
  void ContinueBonus(int) override {}
};

class UnbuiltServicePopups final : public ServicePopupsPort {
 public:
  bool IsActive(DialogIds) override { return false; }
  void CloseAll() override {}
  void OpenNoticePopup(const std::string&, Action) override {}
  void RefreshGameCenter() override {}
  void PayShopVideoReward() override {}
};

class UnbuiltMapBar final : public MapBarPort {
 public:
  void DisableAdButton() override {}
  void VideoAdsRewardResult() override {}
  void FreeCoinSetting() override {}
  void MyDataSetting() override {}
  void ShowGold(int) override {}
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
