/*
 * Loads the game as one routine, with a frame between steps so that the progress bar can move. The
 * steps depend on their order: the saved data comes before the texts, because the choice of
 * language reads it, and the loaded mark comes last. Restoring the saved data also starts the ad
 * timers and opens new sale and mission periods. For developers it can first fill in the progress
 * of a player who has cleared many stages.
 */
#include "core/data/data_manager.h"
#include "core/game_manager.h"
#include "core/ports.h"
#include "core/screens/ui_main.h"
#include "core/tables/table_data_manager.h"
#include "engine/base/random.h"

namespace velmorra {
namespace {

constexpr int kSuperSaleTimer = 0;
constexpr int kMissionTimer = 1;
/// The chance of a sale in the period after one.
constexpr int kSaleAgainPercent = 50;

constexpr int kTestScore = 9999;
constexpr int kTestGold = 100'000;
constexpr int kBoosterUnlockStages[GameData::kBoosterCount] = {6, 11, 22};

/// Ends a step of the loading, so that the bar is drawn between any two.
Wait AdvanceBar() {
  // Moves the bar and returns the wait; the frame passes only if the caller awaits it.
  UI_Main::Instance->UpdateProgress();
  return NextFrame();
}

}  // namespace

Routine GameManager::Process() {
  if (!isPlayFromEditor) {
    UI_Main::Instance->ProgressLoading();
    co_await AdvanceBar();
  }
  m_WorldData = DataManager::LoadWorld(0);
  co_await AdvanceBar();
  MyDataload();
  co_await AdvanceBar();
  LoadTexts();
  co_await AdvanceBar();
  TableDataManager::Instance->Load_GoldBox();
  co_await AdvanceBar();
  TableDataManager::Instance->LoadRemainingTables();
  co_await AdvanceBar();
  SetGameState(GAMESTATE::Main);
  co_await AdvanceBar();
  GetCurrentTime();
  co_await AdvanceBar();
  co_await NextFrame();

  m_WorldMap->Show();
  UI_Main::Instance->ProgressLoadingEnd();
  // Set after the map is shown and the bar has ended, so whoever polls `IsLoaded` finds both done.
  loaded_ = true;
}

void GameManager::LoadTexts() const {
  TableDataManager& tables = *TableDataManager::Instance;
  // On the first play there is no choice of language to go by, so the device's is used.
  // `MyDataload` has already stored the flag as false, but the field read here is still true
  // during that first run.
  if (GameData.GamePlayFirst) {
    tables.LocalTextSetting(corePorts.device->GetLanguage());
  } else {
    tables.UseLanguage(TableDataManager::StoredLanguage());
  }
  tables.Load_LocalizingTable();
}

void GameManager::MyDataload() {
  IsAlreadyReachedWorldMap = SecurityPrefs::GetBool(IS_ALREADY_REACHED_WORLDMAP);
  // Comes before `LoadData_Prefs`, which therefore has the last word on the fields that it loads.
  if (isTest) OpenStagesForTest();
  GameData.LoadData_Prefs();
  m_specialPopchk = SecurityPrefs::GetInt("SpecialPopchk") == 1;
  // The field stays up: this whole run is the first play.
  if (GameData.GamePlayFirst) GameData::Store(&GameData::GamePlayFirst, false);

  // With ads bought off, neither timer is started here and no banner is set up.
  if (!GameData.AdsFreeChk) {
    GameResultAddChk();
    ResumeAdsTimechk();
    corePorts.banners->Init_Banner();
  }
  CheckSalePeriod();
  CheckMissionPeriod();
}

void GameManager::CheckSalePeriod() const {
  SaleTimerPort& timers = *corePorts.saleTimers;
  if (!timers.SuperSaleDayChk()) return;
  // A period after one without a sale is certain to have one, so two in a row never go without.
  // The random number is drawn only when the previous period had a sale; a draw below 50 then
  // gives another.
  const bool sale = !GameData.BeforeSuperSale || PlayRandom().Range(0, 100) < kSaleAgainPercent;
  if (sale) timers.SetSaleTimer(kSuperSaleTimer);
  // Saves the outcome for the next period to read. Without a sale this stores false, which makes
  // the next one certain.
  GameData::Store(&GameData::BeforeSuperSale, sale);
  // Called with or without a sale, since the period has been decided either way.
  timers.SuperSaleDaySetting();
}

void GameManager::CheckMissionPeriod() {
  SaleTimerPort& timers = *corePorts.saleTimers;
  if (!timers.MissionDayChk()) return;
  timers.SetSaleTimer(kMissionTimer);
  timers.MissionDaySetting();
  // A new mission period starts the missions over from level 0.
  GameData.Set(&GameData::NowMissionLevel, 0);
}

void GameManager::OpenStagesForTest() {
  // Never goes past the last stage: with 30 stages, an `openStage` of 50 clears 30.
  const int cleared = std::min(corePorts.stageList->GetLastStage(), openStage);
  GameData.Set(&GameData::GamePlayFirst, false);
  for (int stage = 1; stage <= cleared; ++stage) {
    SSD record = GameData.SSD_GetData(stage);
    record.BestScore = kTestScore;
    record.BestStartCnt = GameData::kMaxStars;
    GameData.SetBestStarCount(stage, GameData::kMaxStars, false);
    GameData.SSD_Save(stage, record);
  }
  GameData.Set(&GameData::CurrentPart, 0);
  GameData.Set(&GameData::CurrentStage, cleared);
  // Matches the records written above, where each cleared stage has the full number of stars.
  GameData.Set(&GameData::MyStar, GameData::kMaxStars * cleared);
  GameData.Set(&GameData::MyGold, kTestGold);
  for (int booster = 0; booster < GameData::kBoosterCount; ++booster) {
    // With 11 stages cleared, the first two boosters lose their cover and the third, at 22, keeps
    // it.
    if (cleared >= kBoosterUnlockStages[booster]) GameData.SetItemCover(booster, false);
  }
}

}  // namespace velmorra
