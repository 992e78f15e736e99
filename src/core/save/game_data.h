#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace velmorra {

class Fields;

/// One stage's stored record.
struct SSD {
  int BestScore = 0;
  /// The best number of stars.
  int BestStartCnt = 0;
  /// Failures in a row.
  int FailCount = 0;
  int TotalPlayCnt = 0;
  int TotalClearCnt = 0;
  int TotalFailCnt = 0;

  /// Keeps the totals.
  void Init() { BestScore = BestStartCnt = FailCount = 0; }
  void Copy(const SSD& s) { *this = s; }
  void Describe(Fields& f);
  bool operator==(const SSD&) const = default;
};

/// The player's progress. The protected store is the lasting copy: whoever changes a field stores its key at
/// once. The JSON of this record is the cloud copy.
class GameData {
 public:
  static constexpr int kBoosterCount = 3;
  static constexpr int kMaxStars = 3;
  /// Higher numbers are no stages of the world map.
  static constexpr int kLastMapStage = 10'000;

  std::map<int, int> BestStars;
  /// The best stars of stages 1, 2, 3 and so on, a digit each.
  std::string BestStartData;
  int MyGold = 0;
  int MyStar = 0;
  bool GamePlayFirst = false;
  /// Three counts, once loaded.
  std::vector<int> MyItemCnt;
  bool LoginChk = false;
  int HotTimeDay = 0;
  bool HotTimeHour1 = false, HotTimeHour2 = false, HotTimeHour3 = false;
  int AdsFreeDisplayCnt = 0;
  bool AdsFreeChk = false;
  bool RateRecodeChk = false;
  int RateStageIndex = 0;
  bool BeforeSuperSale = false;
  int NowMissionLevel = 0;
  /// How many achievements of each series are unlocked.
  int NowClearStageIndex = 0, NowMyStarIndex = 0, NowComboIndex = 0, NowClearPointIndex = 0;
  int MyBestScore = 0;
  bool Bg_Snd = false;
  bool Effect_Snd = false;
  int Notification = 0;
  int CurrentPart = 0;
  /// The number of stages cleared.
  int CurrentStage = 0;
  int FreeRewardnowindex = 0;
  bool Packageitem1buychk = false, Packageitem2buychk = false, Packageitem3buychk = false,
       Packageitem4buychk = false;
  bool sharechk = false;
  /// Whether each booster is still locked.
  std::array<bool, kBoosterCount> CashItemCover{true, true, true};
  std::vector<DateTime> DailyGiftTimes;
  std::vector<int> ClearedSpecialStages;

  void Describe(Fields& f);

  void LoadData_Prefs(bool isGoogleSave = false);
  /// Writes everything, after a cloud load. Of each stage's record only the best stars survive.
  void SaveData_Prefs();

  /// Changes one plain number or flag and stores it under its key: `data.Set(&GameData::sharechk, true)`.
  void Set(int GameData::*field, int value);
  void Set(bool GameData::*field, bool value);
  /// Stores a value for the next load, and leaves the field as it is.
  static void Store(int GameData::*field, int value);
  static void Store(bool GameData::*field, bool value);
  /// Adds, or takes away, and stores. The balance stays between 0 and the largest int.
  void AddGold(int64_t amount);
  /// The same for a booster, by its index from 0 to 2.
  void AddItem(int booster, int64_t amount);
  /// Locks or unlocks a booster, and stores that.
  void SetItemCover(int booster, bool covered);

  /// The stored record, or a new one.
  SSD SSD_GetData(int stage) const;
  std::optional<SSD> SSD_Load(int stage) const;
  void SSD_Save(int stage, const SSD& sd);
  /// These count one more, and return the new total.
  int SSD_TotalPlayCnt_Plus(int stage) { return CountUp(stage, &SSD::TotalPlayCnt); }
  int SSD_TotalClearCnt_Plus(int stage) { return CountUp(stage, &SSD::TotalClearCnt); }
  int SSD_TotalFailCnt_Plus(int stage) { return CountUp(stage, &SSD::TotalFailCnt); }

  int GetBestStarCount(int stage);
  /// Never lowers the count. Unless `isGoogleLoad`, it also rewrites `BestStartData`.
  void SetBestStarCount(int stage, int starCount, bool isGoogleLoad = false);

  void SaveDailyGiftTimes() const;
  void LoadDailyGiftTimes();
  void SaveClearedSpecialStages() const;
  void LoadClearedSpecialStages();

 private:
  static constexpr std::string_view sd_key = "SSD_";

  void LoadBestStars();
  void SaveBestStars();
  int CountUp(int stage, int SSD::*total);
};

}  // namespace velmorra
