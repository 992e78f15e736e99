/*
 * Moves the player's progress between the fields of GameData, the protected store and the record
 * that Describe lays out. Two tables tie the plain numbers and flags to their store keys, and
 * loading, saving and single changes all go through them; boosters, dates and lists have keys and
 * formats of their own. LoadData_Prefs fills the fields from the store and SaveData_Prefs writes
 * them all back, while the setters change one field and store it straight away.
 */
#include "core/save/game_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "core/base/parse.h"
#include "core/ports.h"
#include "core/save/date_time_manager.h"
#include "core/save/security_prefs.h"
#include "engine/data/fields.h"
#include "engine/engine.h"
#include "engine/platform/host.h"

namespace velmorra {
namespace {

/// A field with its key. Flags are stored as 0 and 1.
template <class T>
struct Stored {
  // A pointer to member, so that one loop can read or write the field of whichever GameData it is
  // given.
  T GameData::*field;
  std::string_view key;
  int fallback = 0;
};

// Several keys are misspelt; saves depend on them.
constexpr Stored<int> kNumbers[] = {
    {&GameData::MyGold, "MyGold"},
    {&GameData::MyStar, "MyStar"},
    {&GameData::HotTimeDay, "HotTimeDay"},
    {&GameData::AdsFreeDisplayCnt, "Addfreepopupcnt"},
    {&GameData::RateStageIndex, "ratestageindex", 24},
    {&GameData::NowMissionLevel, "nowmissionlevel"},
    {&GameData::NowClearStageIndex, "GPGSclearstageindex"},
    {&GameData::NowMyStarIndex, "GPGSmystarindex"},
    {&GameData::NowComboIndex, "GPGScomboindex"},
    {&GameData::NowClearPointIndex, "GPGSclearpoint"},
    {&GameData::MyBestScore, "GPGSmybestscore"},
    {&GameData::Notification, "notification", 1},
    {&GameData::CurrentPart, "CurrenPart"},
    {&GameData::CurrentStage, "CurrentStage"},
    {&GameData::FreeRewardnowindex, "FreeRewardnowindex"},
};

// A fallback of 1 makes a flag start as true when its key is not stored yet.
constexpr Stored<bool> kFlags[] = {
    {&GameData::GamePlayFirst, "GamePalyFirst", 1},
    {&GameData::LoginChk, "Login"},
    {&GameData::HotTimeHour1, "HotTimeHour1"},
    {&GameData::HotTimeHour2, "HotTimeHour2"},
    {&GameData::HotTimeHour3, "HotTimeHour3"},
    {&GameData::AdsFreeChk, "addfreechk"},
    {&GameData::RateRecodeChk, "raterecodechk"},
    {&GameData::BeforeSuperSale, "beforesupersale"},
    {&GameData::Bg_Snd, "isBGM", 1},
    {&GameData::Effect_Snd, "isEffect", 1},
    {&GameData::Packageitem1buychk, "Packageitem1buychk"},
    {&GameData::Packageitem2buychk, "Packageitem2buychk"},
    {&GameData::Packageitem3buychk, "Packageitem3buychk"},
    {&GameData::Packageitem4buychk, "Packageitem4buychk"},
    {&GameData::sharechk, "sharechk"},
};

constexpr int kFirstBoosters = 2;
constexpr char kListSeparator = '|';

std::string ItemKey(int booster) { return fmt::format("MyItem{}", booster); }
std::string CoverKey(int booster) { return fmt::format("ItemCovers{}", booster); }

// The amount is cut to the int range first, so the 64-bit sum cannot overflow, and then the sum is
// cut to 0 and above. A balance of 100 with -250 gives 0, and 5 with INT_MAX gives INT_MAX.
int AddToBalance(int balance, int64_t amount) {
  const int64_t change = std::clamp<int64_t>(amount, INT_MIN, INT_MAX);
  return static_cast<int>(std::clamp<int64_t>(balance + change, 0, INT_MAX));
}

/// Parts that no longer parse are left out. An empty text leaves the list as it is.
template <class T>
void LoadList(std::string_view key, std::vector<T>& list, std::optional<T> (*parse)(std::string_view)) {
  const std::string text = SecurityPrefs::GetString(key);
  if (text.empty()) return;
  list.clear();
  for (const std::string_view part : Split(text, kListSeparator)) {
    if (const std::optional<T> value = parse(part)) list.push_back(*value);
  }
}

template <class T>
void SaveList(std::string_view key, const std::vector<T>& list) {
  // The separator is a single char without a closing zero, so its length is passed along. The
  // numbers 3 and 7 become "3|7".
  SecurityPrefs::SetString(key, fmt::format("{}", fmt::join(list, {&kListSeparator, 1})));
}

std::vector<std::string> TextsOf(const std::vector<DateTime>& dates) {
  std::vector<std::string> texts;
  for (const DateTime date : dates) texts.push_back(date.ToSortable());
  return texts;
}

/// The dates are local, unless a final Z marks one as UTC.
void DescribeDates(Fields& f, std::string_view name, std::vector<DateTime>& dates) {
  std::vector<std::string> texts = TextsOf(dates);
  // Writes the texts or replaces them, depending on the direction of f; when writing, the dates
  // themselves stay untouched.
  f(name, texts);
  if (!f.Reading()) return;
  dates.clear();
  for (const std::string& text : texts) {
    // The offset turns UTC into local time: with 32400 seconds, 03:00:00Z becomes 12:00:00. Texts
    // that do not parse are dropped.
    const int offset = text.ends_with('Z') ? Engine::Get().host().UtcOffsetSeconds() : 0;
    if (const std::optional<DateTime> date = DateTime::Parse(text)) dates.push_back(date->AddSeconds(offset));
  }
}

}  // namespace

// The names here belong to the record and differ from some store keys, such as AdsFreeDisplayCnt
// against "Addfreepopupcnt". BestStars is not written; its content travels as the digits of
// BestStartData.
void GameData::Describe(Fields& f) {
  f("BestStartData", BestStartData)("MyGold", MyGold)("MyStar", MyStar)("GamePlayFirst", GamePlayFirst);
  f("MyItemCnt", MyItemCnt)("LoginChk", LoginChk)("HotTimeDay", HotTimeDay);
  f("HotTimeHour1", HotTimeHour1)("HotTimeHour2", HotTimeHour2)("HotTimeHour3", HotTimeHour3);
  f("AdsFreeDisplayCnt", AdsFreeDisplayCnt)("AdsFreeChk", AdsFreeChk);
  f("RateRecodeChk", RateRecodeChk)("RateStageIndex", RateStageIndex);
  f("BeforeSuperSale", BeforeSuperSale)("NowMissionLevel", NowMissionLevel);
  f("NowClearStageIndex", NowClearStageIndex)("NowMyStarIndex", NowMyStarIndex);
  f("NowComboIndex", NowComboIndex)("NowClearPointIndex", NowClearPointIndex)("MyBestScore", MyBestScore);
  f("Bg_Snd", Bg_Snd)("Effect_Snd", Effect_Snd)("Notification", Notification);
  f("CurrentPart", CurrentPart)("CurrentStage", CurrentStage)("FreeRewardnowindex", FreeRewardnowindex);
  f("Packageitem1buychk", Packageitem1buychk)("Packageitem2buychk", Packageitem2buychk);
  f("Packageitem3buychk", Packageitem3buychk)("Packageitem4buychk", Packageitem4buychk);
  f("sharechk", sharechk)("CashItemCover", CashItemCover);
  DescribeDates(f, "DailyGiftTimes", DailyGiftTimes);
  f("ClearedSpecialStages", ClearedSpecialStages);
  // A record read with fewer or more counts is padded with zeros or cut, so that indexing by
  // booster stays in range.
  if (f.Reading()) MyItemCnt.resize(kBoosterCount);
}

// The flags have to be read before the boosters, because GamePlayFirst decides whether the
// starting boosters are granted. The game service port must be set by then.
void GameData::LoadData_Prefs(bool /*isGoogleSave*/) {
  LoadBestStars();
  for (const auto& [field, key, fallback] : kNumbers) this->*field = SecurityPrefs::GetInt(key, fallback);
  // Only a stored 1 counts as true; another number reads as false.
  for (const auto& [field, key, fallback] : kFlags) this->*field = SecurityPrefs::GetInt(key, fallback) == 1;
  // Replaces the flag just read from the store: the game service knows the present state.
  LoginChk = corePorts.gameService->IsSignedIn();

  MyItemCnt.clear();
  for (int booster = 0; booster < kBoosterCount; ++booster) {
    // The gift is stored before it is read back below, so a first game starts with two of each
    // booster. As long as the flag stays on, each load sets the counts to two again.
    if (GamePlayFirst) SecurityPrefs::SetInt(ItemKey(booster), kFirstBoosters);
    MyItemCnt.push_back(SecurityPrefs::GetInt(ItemKey(booster)));
    // A booster without a stored cover counts as locked.
    CashItemCover[booster] = SecurityPrefs::GetBool(CoverKey(booster), true);
  }

  LoadDailyGiftTimes();
  Velmorra_DateTimeManager::Instance->LoadLatestDay();
  LoadClearedSpecialStages();
}

// Stage records are rewritten too, so this is no routine save: use the setters for single changes.
void GameData::SaveData_Prefs() {
  SaveBestStars();
  for (const Stored<int>& number : kNumbers) SecurityPrefs::SetInt(number.key, this->*number.field);
  for (const Stored<bool>& flag : kFlags) SecurityPrefs::SetInt(flag.key, this->*flag.field);

  // The list is empty until something fills it, and the loop below indexes all three counts.
  MyItemCnt.resize(kBoosterCount);
  for (int booster = 0; booster < kBoosterCount; ++booster) {
    SecurityPrefs::SetInt(ItemKey(booster), MyItemCnt[booster]);
    SecurityPrefs::SetBool(CoverKey(booster), CashItemCover[booster]);
  }

  SaveDailyGiftTimes();
  Velmorra_DateTimeManager::Instance->SaveLatestDay();
  SaveClearedSpecialStages();
  // Comes last so that it covers all the writes above.
  SecurityPrefs::Save();
}

// Changes the field and the store together, so the next load finds the same value.
void GameData::Set(int GameData::*field, int value) {
  this->*field = value;
  Store(field, value);
}

void GameData::Set(bool GameData::*field, bool value) {
  this->*field = value;
  Store(field, value);
}

// Finds the table row whose member pointer equals field and writes under its key. The result is
// used unchecked, so a new int field needs a row in kNumbers before it can be passed here.
void GameData::Store(int GameData::*field, int value) {
  SecurityPrefs::SetInt(std::ranges::find(kNumbers, field, &Stored<int>::field)->key, value);
}

// The same lookup in kFlags, with the same condition; true is stored as 1 and false as 0.
void GameData::Store(bool GameData::*field, bool value) {
  SecurityPrefs::SetInt(std::ranges::find(kFlags, field, &Stored<bool>::field)->key, value);
}

void GameData::AddGold(int64_t amount) { Set(&GameData::MyGold, AddToBalance(MyGold, amount)); }

void GameData::AddItem(int booster, int64_t amount) {
  // Before a load the list is empty; this gives it three counts, so that at() throws only for an
  // index outside 0 to 2.
  MyItemCnt.resize(kBoosterCount);
  int& count = MyItemCnt.at(booster);
  count = AddToBalance(count, amount);
  SecurityPrefs::SetInt(ItemKey(booster), count);
}

void GameData::SetItemCover(int booster, bool covered) {
  // An index outside 0 to 2 throws here, before anything is stored.
  CashItemCover.at(booster) = covered;
  SecurityPrefs::SetBool(CoverKey(booster), covered);
}

void GameData::SaveDailyGiftTimes() const { SaveList("DailyGiftTimes", TextsOf(DailyGiftTimes)); }

void GameData::LoadDailyGiftTimes() { LoadList("DailyGiftTimes", DailyGiftTimes, DateTime::Parse); }

void GameData::SaveClearedSpecialStages() const { SaveList("ClearedSpecialStages", ClearedSpecialStages); }

void GameData::LoadClearedSpecialStages() {
  // Parts that are no int are left out, while duplicates and the order are kept.
  LoadList("ClearedSpecialStages", ClearedSpecialStages, ParseNumber<int>);
}

}  // namespace velmorra
