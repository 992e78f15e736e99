/*
 * Turns moments of the game into events for two SDKs: Firebase takes a category, a label and a
 * number, and the attribution SDK takes a name with a list of strings. Stage events go to both,
 * except three about item use and random boxes that go to Firebase alone; garden events go to
 * attribution alone. Stage values, outcomes and cash items each have a helper that keeps their two
 * reports in step. A flag read at creation decides whether world map screens are still reported.
 */
#include "services/analytics/firebase_manager.h"

#include "core/save/security_prefs.h"
#include "core/settings.h"
#include "core/tables/table_data_manager.h"
#include "services/native_brige.h"
#include "services/sdk/analytics_sdks.h"
#include "services/sdk/sdks.h"

namespace velmorra {
namespace {

using std::to_string;

constexpr std::string_view kLogScreenKey = "LogScreen";
constexpr int kNoStage = -1;

/// Five digits. A negative number counts as one digit, and follows four zeros.
std::string Category(int stage) {
  // The width in `{:05}` includes the sign, so -1 would come out as -0001; the separate format
  // gives Stage_0000-1. Stage 12 gives Stage_00012.
  return stage < 0 ? fmt::format("Stage_0000{}", stage) : fmt::format("Stage_{:05}", stage);
}

// Not padded, unlike `Category`: stage 12 is "stage12" here and "Stage_00012" there, so the two
// SDKs' reports do not match by text.
std::string StageKey(int stage) { return "stage" + to_string(stage); }

void Attribute(const std::string& name, const std::vector<std::string>& keysAndValues = {}) {
  sdks.attribution->SendEvent(name, keysAndValues);
}

}  // namespace

void FirebaseManager::OnCreate() {
  // The first component keeps the role; a later one does not replace it.
  if (!Instance) Instance = this;
  isLogScreen = SecurityPrefs::GetInt(kLogScreenKey);
}

void FirebaseManager::OnStart() {
  const std::string id = Native_Brige::GetUUID();
  // Parity of the last character's code picks the group: '0' is 48 and gives A, 'a' is 97 and
  // gives B. The test for an empty id must come first, since `back()` needs a character; an empty
  // id falls to A.
  TestType = !id.empty() && id.back() % 2 != 0 ? ABTestType::B : ABTestType::A;
}

void FirebaseManager::OnQuit() {
  // Only the stored value changes, so the world map falls silent from the next start on. Once 1 is
  // stored, later quits write nothing.
  if (isLogScreen == 0) SecurityPrefs::SetInt(kLogScreenKey, 1);
}

void FirebaseManager::LogScreen(const std::string& log, int stage) {
  // Only the world map is held back; a numbered stage is reported whatever the flag says.
  if (stage == kNoStage && isLogScreen == 1) return;
  sdks.firebase->SetCurrentScreen(log, stage == kNoStage ? "" : Category(stage));
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel,
                               int64_t value) {
  sdks.firebase->LogEvent(eventCategory, eventLabel, value);
}

// Stage events

void FirebaseManager::LogStageValue(int stage, const std::string& name, int value) {
  LogEvent(Category(stage), name, value);
  Attribute(name, {StageKey(stage), to_string(value)});
}

void FirebaseManager::LogOutcome(int stage, const std::string& name, int count, int playcnt) {
  // A whole percentage, rounded down: 3 clears in 8 plays give 37. Widening `count` first keeps
  // the product from overflowing an int, and a play count of 0 gives 0 instead of a division by
  // zero.
  const int64_t rate = playcnt > 0 ? int64_t{count} * 100 / playcnt : 0;
  // The count goes into the label because the value carries the rate: 3 clears in 8 plays are sent
  // as ClearCount_3 with 37.
  LogEvent(Category(stage), name + "_" + to_string(count), rate);
  Attribute(name, {StageKey(stage), to_string(count), "rate", to_string(rate)});
}

void FirebaseManager::LogCashItem(int stage, const std::string& label, const std::string& type, int usecnt) {
  LogEvent(Category(stage), label, usecnt);
  // The items share one event name here and are told apart by `type`, whereas Firebase tells them
  // apart by label. The stage is a value under the fixed key "stage", not part of the key as in
  // `StageKey`.
  Attribute(Action_CashItem, {"stage", to_string(stage), "type", type, "count", to_string(usecnt)});
}

void FirebaseManager::LogEvent_PlayTime(int stage, int playtime) {
  LogStageValue(stage, "PlayTime", playtime);
}
void FirebaseManager::LogEvent_Score(int stage, int score) { LogStageValue(stage, "StageScore", score); }
void FirebaseManager::LogEvent_Star(int stage, int starcnt) { LogStageValue(stage, "StarCount", starcnt); }

void FirebaseManager::LogEvent_RemainMove(int stage, int movecnt) {
  LogStageValue(stage, "MoveRemain", movecnt);
}

void FirebaseManager::LogEvent_Play(int stage, int playcnt) {
  // The value only separates a first play from a repeat: play 1 sends PlayCount_1 with 1, play 5
  // sends PlayCount_5 with 2.
  LogEvent(Category(stage), "PlayCount_" + to_string(playcnt), playcnt == 1 ? 1 : 2);
  Attribute("PlayCount", {StageKey(stage), to_string(playcnt)});
}

void FirebaseManager::LogEvent_Clear(int stage, int clearcnt, int playcnt) {
  LogOutcome(stage, "ClearCount", clearcnt, playcnt);
}

void FirebaseManager::LogEvent_Fail(int stage, int failcnt, int playcnt) {
  LogOutcome(stage, "FailCount", failcnt, playcnt);
}

void FirebaseManager::LogEvent_CashItem_H(int stage, int usecnt) {
  LogCashItem(stage, "CashItem_H", "item1", usecnt);
}

void FirebaseManager::LogEvent_CashItem_B(int stage, int usecnt) {
  LogCashItem(stage, "CashItem_B", "item2", usecnt);
}

void FirebaseManager::LogEvent_CashItem_L(int stage, int usecnt) {
  LogCashItem(stage, "CashItem_L", "item3", usecnt);
}

void FirebaseManager::LogEvent_Continue(int stage, int usecnt) {
  // The label and the attribution name below are spelled differently, so a search for one does not
  // find the other.
  LogEvent(Category(stage), "CountineCount", usecnt);
  Attribute("ContinueCount", {StageKey(stage), to_string(usecnt)});
}

void FirebaseManager::LogEvent_AdLocation(int stage, const std::string& location) {
  LogEvent(Category(stage), "ADLocation_" + location, 1);
  // The stage reaches Firebase only; attribution gets just the location.
  Attribute("ADLocation", {"location", location});
}

void FirebaseManager::LogEvent_UseGold(int stage, const std::string& type, int gold) {
  // The amount is in both the label and the value, so each different amount makes a label of its
  // own.
  LogEvent(Category(stage), fmt::format("UseGold_{} : {}", type, gold), gold);
  Attribute("UseGold", {StageKey(stage), type, to_string(gold)});
}

void FirebaseManager::LogEvent_GDPR(int stage, const std::string& countryCode) {
  LogEvent(Category(stage), "GDPR_Click_" + countryCode, 1);
  Attribute("GDPR_Click", {"countryCode", countryCode});
}

void FirebaseManager::LogEvent_CashItem_UseClear(int stage) {
  LogEvent(Category(stage), "CashItem_UseClear", 1);
}

void FirebaseManager::LogEvent_CashItem_NotUseClear(int stage) {
  LogEvent(Category(stage), "CashItem_NotUseClear", 1);
}

void FirebaseManager::LogEvent_CashItem_RandomBox(int stage, int kind) {
  LogEvent(Category(stage), "RandomBox_" + to_string(kind), 1);
}

// Garden events

void FirebaseManager::LogEvent_GardenOpen() { Attribute("g_enter"); }
void FirebaseManager::LogEvent_GardenFirstSlotClick() { Attribute("g_n_anyslot"); }
void FirebaseManager::LogEvent_GardenFirstWatering() { Attribute("g_n_watercan_tuto"); }
void FirebaseManager::LogEvent_GardenFirstWateringADShow() { Attribute("g_n_watercan_ad"); }
void FirebaseManager::LogEvent_OpenGardenYesterday() { Attribute("g_first_open"); }
void FirebaseManager::LogEvent_GardenCollectPopupOpen() { Attribute("g_collectpopup"); }

void FirebaseManager::LogEvent_GardenTutorial(int page) {
  Attribute("g_tutorial", {"page", to_string(page)});
}

void FirebaseManager::LogEvent_GardenFirstOpen() {
  // The event has no stage argument, so the highest level is read at the moment of the call; the
  // stage list port must be connected by then.
  Attribute("g_n_enter", {"stage", to_string(corePorts.stageList->GetHighestLevel())});
}

void FirebaseManager::LogEvent_GardenFirstPlant(int plantNum) {
  Attribute("g_n_anyplant", {"plantNum", to_string(plantNum)});
}

void FirebaseManager::LogEvent_GardenFirstUpgradePlant(int plantNum) {
  Attribute("g_n_upgrade", {"plantNum", to_string(plantNum)});
}

void FirebaseManager::LogEvent_GardenFirstRemovePlant(int plantNum) {
  Attribute("g_n_remove", {"plantNum", to_string(plantNum)});
}

void FirebaseManager::LogEvent_GardenBuyAirShopProduct(int productID, int price) {
  Attribute("w_shop", {"productID", to_string(productID), "price", to_string(price)});
}

void FirebaseManager::LogEvent_GardenBannerClicked(int bannerIdx) {
  const auto& products = Settings::Current().services.gardenBannerProducts;
  // An index outside the configured products sends nothing. `std::ssize` is signed, which keeps
  // the comparison with an int free of conversion surprises.
  if (bannerIdx < 0 || bannerIdx >= std::ssize(products)) return;
  const bool korean = TableDataManager::Instance->currentLanguage == TableDataManager::Language::KO;
  // Korean has its own product name; all other languages share one.
  Attribute("gbanner", {"type", korean ? products[bannerIdx].korean : products[bannerIdx].other});
}

}  // namespace velmorra
