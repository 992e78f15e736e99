#pragma once

#include "engine/scene/component.h"

namespace velmorra {

/// The analytics front: one operation for each kind of event. Reports are built on the events' names, so
/// their misspellings stay.
class FirebaseManager final : public Component {
 public:
  enum class ABTestType { A, B };

  static constexpr const char* Action_CashItem = "CashItem";
  static inline FirebaseManager*& Instance = PerScene<FirebaseManager*>();

  /// Stage -1 is the world map, which is reported only until the game has been quit once.
  void LogScreen(const std::string& log, int stage);
  void LogEvent(const std::string& eventCategory, const std::string& eventLabel, int64_t value);

  // Stage events

  void LogEvent_PlayTime(int stage, int playtime);
  void LogEvent_Play(int stage, int playcnt);
  void LogEvent_Clear(int stage, int clearcnt, int playcnt);
  void LogEvent_Fail(int stage, int failcnt, int playcnt);
  void LogEvent_Score(int stage, int score);
  void LogEvent_Star(int stage, int starcnt);
  void LogEvent_RemainMove(int stage, int movecnt);
  void LogEvent_CashItem_H(int stage, int usecnt);
  void LogEvent_CashItem_B(int stage, int usecnt);
  void LogEvent_CashItem_L(int stage, int usecnt);
  void LogEvent_Continue(int stage, int usecnt);
  void LogEvent_AdLocation(int stage, const std::string& location);
  void LogEvent_UseGold(int stage, const std::string& type, int gold);
  void LogEvent_GDPR(int stage, const std::string& countryCode);
  void LogEvent_CashItem_UseClear(int stage);
  void LogEvent_CashItem_NotUseClear(int stage);
  void LogEvent_CashItem_RandomBox(int stage, int kind);

  // Garden events

  void LogEvent_GardenTutorial(int page);
  void LogEvent_GardenFirstOpen();
  void LogEvent_GardenOpen();
  void LogEvent_GardenFirstSlotClick();
  void LogEvent_GardenFirstPlant(int plantNum);
  void LogEvent_GardenFirstUpgradePlant(int plantNum);
  void LogEvent_GardenFirstRemovePlant(int plantNum);
  void LogEvent_GardenFirstWatering();
  void LogEvent_GardenFirstWateringADShow();
  void LogEvent_OpenGardenYesterday();
  void LogEvent_GardenCollectPopupOpen();
  void LogEvent_GardenBuyAirShopProduct(int productID, int price);
  void LogEvent_GardenBannerClicked(int bannerIdx);
  // These moments are marked, but not reported.
  void LogEvent_GardenCollectWaterX3() {}
  void LogEvent_GardenAccel() {}
  void LogEvent_GardenWatering() {}

  /// Splits devices into two halves by their id.
  ABTestType TestType = ABTestType::A;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnQuit() override;

  void LogStageValue(int stage, const std::string& name, int value);
  void LogOutcome(int stage, const std::string& name, int count, int playcnt);
  void LogCashItem(int stage, const std::string& label, const std::string& type, int usecnt);

  int isLogScreen = 0;
};

}  // namespace velmorra
