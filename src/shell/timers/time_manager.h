#pragma once

#include "core/base/singleton.h"
#include "core/ports.h"
#include "services/ads/reward_video_place.h"

namespace velmorra {

/// The timers that run on the local clock. Each is an end time in ticks; 0 is none, and counts as due.
class TimeManager final : public Singleton<TimeManager>, public SaleTimerPort {
 public:
  /// The `type` of a timer.
  enum Timer { kSuperSale = 0, kMission = 1, kFreeCoin = 3 };
  static constexpr std::string_view kMapCooldownKey = "WorldMapTopRightAdRemainTime";
  static constexpr std::string_view kShopCooldownKey = "ShopAdRemainTime";
  /// The length of a sale and of a mission, in seconds.
  static constexpr float duringtime = 86'400;

  int64_t m_supersaleremaintime = 0;
  int64_t m_missionremaintime = 0;
  int64_t worldMapTopRightAdRemainTime = 0;
  int64_t shopAdRemainTime = 0;
  bool supersaletimechk = false;
  bool missiontimechk = false;
  int notification = 1;
  bool timemanagerInitchk = false;
  bool interstitialCheck = true;

  /// Reads the end times, and from then on refreshes the countdowns every second.
  void Init();
  void optionSetting();
  void timechk() { StartRoutine(UpdateRemainTimeTexts()); }
  void changeinterstitial();

  /// Whether a video is loaded and the place's cooldown, if it has one, is over.
  bool IsReadyAds(RewardVideoPlace place) const;
  /// The time that remains. When none does, it ends the timer and returns the empty text.
  std::string RefreshTimer(int64_t time, int type);
  /// "mm:ss", and from an hour on "hh:mm:ss".
  static std::string MakeTimeFromSecond(int seconds);
  static std::string GetStringTimeFromSecond(int seconds) { return MakeTimeFromSecond(seconds); }

  /// Stores an end time for `Init` to read.
  void SetSaleTimer(int type) override;
  void RaiseSuperSale() override { supersaletimechk = true; }

  // A check holds when its stored day has passed, or cannot be read. A setting stores the next one.
  bool AddFreeCheck();
  bool SuperSaleDayChk() override;
  bool MissionDayChk() override;
  void AddFreeSetting();
  void SuperSaleDaySetting() override;
  void MissionDaySetting() override;

 private:
  static bool IsReadyRemainTime(int64_t time);
  Routine UpdateRemainTimeTexts();
  void change() { interstitialCheck = true; }
  void RefreshCountdowns();
  void EndCooldowns();
  void EndMission();
};

}  // namespace velmorra
