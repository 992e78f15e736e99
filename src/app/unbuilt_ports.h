#pragma once

#include "core/ports.h"
#include "core/ui_base.h"

// Ports whose floor is not built yet are connected to these, which do nothing.

namespace velmorra {

class UnbuiltDevice final : public DevicePort {
 public:
  bool isOnline() override { return true; }
  std::string GetLanguage() override { return language; }
  std::string GetCountry_ISO_3166_1() override { return {}; }

  std::string language;
};

class UnbuiltBanners final : public BannerPort {
 public:
  void Init_Banner() override {}
  float BannerHeight() override { return 0; }
};

class UnbuiltGameService final : public GameServicePort {
 public:
  bool IsSignedIn() override { return false; }
  void ReportScore(const std::string&, int64_t) override {}
  void ReportProgress(const std::string&, float) override {}
  void TestResetupPopups() override {}
};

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
