/*
 * Pins down the exact analytics events, the rule for reporting screens, and the choice of device
 * id. Calls go through the real FirebaseManager and Native_Brige and end as lines of text in the
 * fake's event list. Sent empties that list as it reads it, so each check sees just what was sent
 * since the one before. Restarting through Start keeps the store, which is how the later tests
 * look at state that outlives a run.
 */
#include "core/tables/table_data_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/native_brige.h"
#include "services/services_fixture.h"

namespace velmorra {
namespace {

class AnalyticsTest : public ServicesTest {
 protected:
  // Taking the list with an exchange leaves it empty, so no case can pass or fail on the events of
  // an earlier one.
  Calls Sent() { return std::exchange(fakes->analytics.events, {}); }
};

TEST_F(AnalyticsTest, EventsHaveTheirExactNamesAndValues) {
  FirebaseManager& f = *FirebaseManager::Instance;
  // This is the value that comes back as the stage in "g_n_enter [stage,12]" below.
  above.cleared = 12;
  // Many calls send two events, one with the stage in its name and one with a shared name and
  // parameters. Names are compared letter for letter, odd spellings included, because a changed
  // name counts as a different event. Rates are whole percentages cut off, not rounded: 3 of 7 is
  // 42.86 and gives 42, 2 of 3 gives 66. The zeros go before the printed number, so stage -1
  // becomes "0000-1". A random box puts its count in the name and sends 1 as the value.
  const std::pair<Action, Calls> cases[] = {
      {[&] { f.LogEvent_PlayTime(7, 65); }, {"Stage_00007 PlayTime=65", "PlayTime [stage7,65]"}},
      {[&] { f.LogEvent_Play(123, 1); }, {"Stage_00123 PlayCount_1=1", "PlayCount [stage123,1]"}},
      {[&] { f.LogEvent_Play(10000, 5); }, {"Stage_10000 PlayCount_5=2", "PlayCount [stage10000,5]"}},
      {[&] { f.LogEvent_Clear(7, 3, 7); }, {"Stage_00007 ClearCount_3=42", "ClearCount [stage7,3,rate,42]"}},
      {[&] { f.LogEvent_Fail(7, 2, 3); }, {"Stage_00007 FailCount_2=66", "FailCount [stage7,2,rate,66]"}},
      {[&] { f.LogEvent_Score(-1, 900); }, {"Stage_0000-1 StageScore=900", "StageScore [stage-1,900]"}},
      {[&] { f.LogEvent_Star(7, 3); }, {"Stage_00007 StarCount=3", "StarCount [stage7,3]"}},
      {[&] { f.LogEvent_RemainMove(7, 4); }, {"Stage_00007 MoveRemain=4", "MoveRemain [stage7,4]"}},
      {[&] { f.LogEvent_CashItem_H(7, 2); },
       {"Stage_00007 CashItem_H=2", "CashItem [stage,7,type,item1,count,2]"}},
      {[&] { f.LogEvent_CashItem_B(7, 2); },
       {"Stage_00007 CashItem_B=2", "CashItem [stage,7,type,item2,count,2]"}},
      {[&] { f.LogEvent_CashItem_L(7, 2); },
       {"Stage_00007 CashItem_L=2", "CashItem [stage,7,type,item3,count,2]"}},
      {[&] { f.LogEvent_Continue(7, 1); }, {"Stage_00007 CountineCount=1", "ContinueCount [stage7,1]"}},
      {[&] { f.LogEvent_UseGold(7, "Continu", 90); },
       {"Stage_00007 UseGold_Continu : 90=90", "UseGold [stage7,Continu,90]"}},
      {[&] { f.LogEvent_GDPR(1, "DEU"); }, {"Stage_00001 GDPR_Click_DEU=1", "GDPR_Click [countryCode,DEU]"}},
      {[&] { f.LogEvent_CashItem_RandomBox(7, 2); }, {"Stage_00007 RandomBox_2=1"}},
      {[&] { f.LogEvent_GardenTutorial(2); }, {"g_tutorial [page,2]"}},
      {[&] { f.LogEvent_GardenFirstOpen(); }, {"g_n_enter [stage,12]"}},
      {[&] { f.LogEvent_GardenOpen(); }, {"g_enter []"}},
      {[&] { f.LogEvent_GardenFirstSlotClick(); }, {"g_n_anyslot []"}},
      {[&] { f.LogEvent_GardenFirstPlant(3); }, {"g_n_anyplant [plantNum,3]"}},
      {[&] { f.LogEvent_GardenFirstUpgradePlant(3); }, {"g_n_upgrade [plantNum,3]"}},
      {[&] { f.LogEvent_GardenFirstRemovePlant(3); }, {"g_n_remove [plantNum,3]"}},
      {[&] { f.LogEvent_GardenFirstWatering(); }, {"g_n_watercan_tuto []"}},
      {[&] { f.LogEvent_GardenFirstWateringADShow(); }, {"g_n_watercan_ad []"}},
      {[&] { f.LogEvent_OpenGardenYesterday(); }, {"g_first_open []"}},
      {[&] { f.LogEvent_GardenCollectPopupOpen(); }, {"g_collectpopup []"}},
      {[&] { f.LogEvent_GardenBuyAirShopProduct(1, 500); }, {"w_shop [productID,1,price,500]"}},
      {[&] { f.LogEvent_GardenBannerClicked(1); }, {"gbanner [type,b]"}},
      {[&] { f.LogEvent_GardenBannerClicked(2); }, {}},
  };
  for (const auto& [send, events] : cases) {
    send();
    EXPECT_EQ(Sent(), events);
  }

  // Banner type 0 adds the code of the current language, so the language has to be fixed before
  // the call. That is why this type is not among the cases above.
  TableDataManager::Instance->SetCurrentLanguage(TableDataManager::Language::KO);
  f.LogEvent_GardenBannerClicked(0);
  EXPECT_THAT(Sent(), ElementsAre("gbanner [type,a_ko]"));
}

// The same call is made in a first run and again after a quit. A screen with stage -1 has nothing
// between its parentheses.
TEST_F(AnalyticsTest, TheMapIsReportedOnlyBeforeTheFirstQuit) {
  FirebaseManager::Instance->LogScreen("Map", -1);
  EXPECT_THAT(Sent(), ElementsAre("screen Map ()"));

  engine->Quit();
  Start();
  FirebaseManager::Instance->LogScreen("Map", -1);
  // The board is logged as well to show that reporting still works in the second run and that just
  // the map is held back.
  FirebaseManager::Instance->LogScreen("Board", 4);
  EXPECT_THAT(Sent(), ElementsAre("screen Board (Stage_00004)"));
}

TEST_F(AnalyticsTest, AStoredDeviceIdWinsOverTheActivitys) {
  fakes->activity.uuid = "asked";
  EXPECT_EQ(Native_Brige::GetUUID(), "asked");
  // The text "null" counts as no id at all, so the activity is still the one that answers.
  Native_Brige::SetUUID("null");
  EXPECT_EQ(Native_Brige::GetUUID(), "asked");
  Native_Brige::SetUUID("stored-1");
  // The activity's id is set in the hook, before the managers start, so the stored id has to win
  // from the beginning of the run.
  Start([this] { fakes->activity.uuid = "asked-2"; });
  EXPECT_EQ(Native_Brige::GetUUID(), "stored-1");
  EXPECT_EQ(FirebaseManager::Instance->TestType, FirebaseManager::ABTestType::B);
}

}  // namespace
}  // namespace velmorra
