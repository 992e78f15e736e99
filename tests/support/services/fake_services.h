#pragma once

#include <set>

#include "services/ports.h"
#include "support/services/fake_sdks.h"

namespace velmorra {

class Node;

/// The floors above the services. It notes each call by its name.
class FakeServicesPorts : public StagePlayPort,
                          public ServicePopupsPort,
                          public MapBarPort,
                          public ContinueOfferPort,
                          public GardenShopPort {
 public:
  int StageIndex() override { return stage; }
  void ContinueBonus(int type) override { calls.push_back("ContinueBonus " + std::to_string(type)); }
  bool IsActive(DialogIds id) override { return openPopups.contains(id); }
  void CloseAll() override { calls.push_back("CloseAll"); }
  void OpenNoticePopup(const std::string& text, Action) override { notices.push_back(text); }
  void RefreshGameCenter() override { calls.push_back("RefreshGameCenter"); }
  void PayShopVideoReward() override { calls.push_back("PayShopVideoReward"); }
  void DisableAdButton() override { calls.push_back("DisableAdButton"); }
  void VideoAdsRewardResult() override { calls.push_back("VideoAdsRewardResult"); }
  void FreeCoinSetting() override { calls.push_back("FreeCoinSetting"); }
  void MyDataSetting() override { calls.push_back("MyDataSetting"); }
  void ShowGold(int gold) override { calls.push_back("ShowGold " + std::to_string(gold)); }
  int ContinueType() override { return continueType; }
  bool IsGardenGoldShopOpen() override { return gardenShopOpen; }
  void OnGoldShopRewardVideoEnd() override { calls.push_back("OnGoldShopRewardVideoEnd"); }

  int stage = 0;
  int continueType = 0;
  bool gardenShopOpen = false;
  std::set<DialogIds> openPopups;
  Calls calls;
  Calls notices;
};

/// The real fronts on fake SDKs, for a test of any floor from the services up. No ad is ready until the test
/// says so, as with `admob.video.loaded = true`.
class FakeServices {
 public:
  /// Adds the fronts below `root`, and connects their ports and the core's to them. The fakes belong to the
  /// scene and last as long as it does.
  static FakeServices& Install(Node& root);
  /// The same for a scene that has the fronts already, before its first notice; their classes are the
  /// caller's to register.
  static FakeServices& Connect(Node& root);

  FakeActivity activity;
  FakeAdMob admob;
  FakeAudience audience;
  FakeVideoAds videoAds;
  FakeAnalytics analytics;
  FakeGames games;
  FakeSocial social;
  FakeServicesPorts above;
};

}  // namespace velmorra
