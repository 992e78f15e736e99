/*
 * Checks how a player's progress moves between GameData, the stored preferences and the JSON text
 * of the cloud copy. LoadData_Prefs fills an object from the store and SaveData_Prefs writes one
 * back, while Serialize and Deserialize do the same for the JSON. The stage records live in the
 * store under their own SSD_ keys, beside the string with one star digit for each stage, and the
 * tests watch that the two agree. The last test covers whole days and minutes between two times.
 */
#include <climits>

#include "core/data/data_manager.h"
#include "core/save/date_time_manager.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameDataTest : public CoreTest {
 protected:
  // Reads everything anew from the store, so a comparison with it shows what was really saved and
  // not what an object still holds in memory.
  static GameData Loaded() {
    GameData data;
    data.LoadData_Prefs();
    return data;
  }
};

TEST_F(GameDataTest, ANewPlayersCloudCopy) {
  // The whole text is compared, so a renamed, reordered or added field fails here.
  EXPECT_EQ(
      DataManager::Serialize(Loaded()),
      R"({"BestStartData":"","MyGold":0,"MyStar":0,"GamePlayFirst":true,"MyItemCnt":[2,2,2],"LoginChk":false,)"
      R"("HotTimeDay":0,"HotTimeHour1":false,"HotTimeHour2":false,"HotTimeHour3":false,"AdsFreeDisplayCnt":0,)"
      R"("AdsFreeChk":false,"RateRecodeChk":false,"RateStageIndex":24,"BeforeSuperSale":false,)"
      R"("NowMissionLevel":0,"NowClearStageIndex":0,"NowMyStarIndex":0,"NowComboIndex":0,)"
      R"("NowClearPointIndex":0,"MyBestScore":0,"Bg_Snd":true,"Effect_Snd":true,"Notification":1,)"
      R"("CurrentPart":0,"CurrentStage":0,"FreeRewardnowindex":0,"Packageitem1buychk":false,)"
      R"("Packageitem2buychk":false,"Packageitem3buychk":false,"Packageitem4buychk":false,"sharechk":false,)"
      R"("CashItemCover":[true,true,true],"DailyGiftTimes":[],"ClearedSpecialStages":[]})");
}

TEST_F(GameDataTest, ACloudCopyReplacesTheStoredProgressAndKeepsOnlyStars) {
  // This record must be gone once the copy is saved: stage 1 then holds just the 3 stars from the
  // first digit of "301".
  Loaded().SSD_Save(1, {.BestScore = 5000, .BestStartCnt = 1, .TotalPlayCnt = 4});
  // One hour ahead of UTC, so 23:30Z is stored as 00:30 on the next day, while the time without a
  // zone stays as it is.
  host.utcOffset = 3600;
  auto copy = DataManager::Deserialize<GameData>(
      R"({"BestStartData":"301","MyGold":70,"MyItemCnt":[5],"AdsFreeChk":true,"CurrentPart":2,"CurrentStage":3,
          "CashItemCover":[false,true,true],"ClearedSpecialStages":[15,35],"FromALaterVersion":1,
          "DailyGiftTimes":["2026-01-30T08:00:00","2026-01-30T23:30:00Z"]})");
  copy.SaveData_Prefs();
  // The writes reach the store with the next frame, together in a single commit.
  Step();

  EXPECT_EQ(host.store.durableCommits, 1);
  EXPECT_EQ(DataManager::Serialize(Loaded()), DataManager::Serialize(copy));
  EXPECT_EQ(Loaded().SSD_GetData(1), SSD{.BestStartCnt = 3});
  // The copy gives one item count; the other two become 0, not the 2 that a new player starts
  // with.
  EXPECT_THAT(copy.MyItemCnt, ElementsAre(5, 0, 0));
  // The stored keys are spelled differently from the JSON fields. Existing saves are found by
  // exactly these spellings, so they must not be corrected.
  for (const auto& [key, text] :
       std::map<std::string, std::string>{{"GamePalyFirst", "0"},
                                          {"addfreechk", "1"},
                                          {"CurrenPart", "2"},
                                          {"MyItem0", "5"},
                                          {"ItemCovers0", "False"},
                                          {"ClearedSpecialStages", "15|35"},
                                          {"DailyGiftTimes", "2026-01-30T08:00:00|2026-01-31T00:30:00"}}) {
    EXPECT_EQ(SecurityPrefs::GetString(key), text) << key;
  }
}

TEST_F(GameDataTest, LoadingSkipsWhatNoLongerParses) {
  SecurityPrefs::SetString("DailyGiftTimes", "31.01.2026 08:00|2026-01-30T08:00:00|");
  // 99999999999 does not fit an int and is dropped like the x, without losing the 35 after it.
  SecurityPrefs::SetString("ClearedSpecialStages", "15|x|99999999999|35");
  SecurityPrefs::SetString("LatestDay", "yesterday");
  // A character that is no valid star count reads as 0, so the four stages give 3, 0, 0 and 1.
  SecurityPrefs::SetString("BestStartData", "3?91");
  SecurityPrefs::SetString("SSD_2", "{broken");
  SecurityPrefs::SetInt("addfreechk", 2);

  GameData data = Loaded();
  EXPECT_THAT(data.DailyGiftTimes, ElementsAre(DateTime::Of({2026, 1, 30, 8})));
  EXPECT_THAT(data.ClearedSpecialStages, ElementsAre(15, 35));
  EXPECT_EQ(Velmorra_DateTimeManager::Instance->LatestDay(), DateTime());
  EXPECT_FALSE(data.AdsFreeChk);
  int stage = 0;
  for (const int stars : {3, 0, 0, 1}) EXPECT_EQ(data.GetBestStarCount(++stage), stars);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadFromPrefs : SSD_2")));
}

TEST_F(GameDataTest, BestStarsOnlyRiseAndAreStoredUpToTheNextStage) {
  GameData data = Loaded();
  // With 4 stages cleared, stage 5 is the last one whose stars are stored. Stage 2 gets its 2 from
  // the record, the later 2 does not lower the 3 of stage 5, and stage 6 is left out, which gives
  // 3, 2, 0, 1, 3.
  above.cleared = 4;
  data.SSD_Save(2, {.BestStartCnt = 2});
  for (const auto& [stage, stars] : {std::pair{1, 3}, {4, 1}, {5, 3}, {5, 2}, {6, 1}})
    data.SetBestStarCount(stage, stars);
  EXPECT_EQ(SecurityPrefs::GetString("BestStartData"), "32013");
}

TEST_F(GameDataTest, CountsInTheStageRecordAlsoBeyondTheMap) {
  GameData data;
  EXPECT_EQ(data.SSD_TotalClearCnt_Plus(7), 1);
  EXPECT_EQ(
      SecurityPrefs::GetString("SSD_7"),
      R"({"BestScore":0,"BestStartCnt":0,"FailCount":0,"TotalPlayCnt":0,"TotalClearCnt":1,"TotalFailCnt":0})");

  // Reading and writing a record this far out report errors, yet the count is still stored.
  data.SSD_TotalPlayCnt_Plus(10'001);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GetData : "), HasSubstr("Load : "), HasSubstr("Save : ")));
  EXPECT_THAT(SecurityPrefs::GetString("SSD_10001"), HasSubstr("\"TotalPlayCnt\":1"));
}

TEST_F(GameDataTest, GoldNeitherWrapsNorGoesNegative) {
  GameData data = Loaded();
  data.AddGold(INT_MAX - 1);
  // A plain 64-bit sum would overflow here, so the limit cannot simply be applied after adding.
  data.AddGold(INT64_MAX);
  EXPECT_EQ(Loaded().MyGold, INT_MAX);
  data.AddGold(INT64_MIN);
  EXPECT_EQ(Loaded().MyGold, 0);
}

TEST(DateKeeper, CountsWholeUnitsTowardsZero) {
  const DateTime evening = DateTime::Of({2026, 1, 30, 23});
  const DateTime night = DateTime::Of({2026, 1, 31, 1, 0, 30});
  EXPECT_EQ(Velmorra_DateTimeManager::DaysBetween(evening.Date(), night.Date()), 1);
  EXPECT_EQ(Velmorra_DateTimeManager::DaysBetween(night, evening), 0);
  // From night back to evening is -120.5 minutes; rounding down would give -121 here and -1 day
  // above.
  EXPECT_EQ(Velmorra_DateTimeManager::MinutesBetween(night, evening), -120);
}

}  // namespace
}  // namespace velmorra
