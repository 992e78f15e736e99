/*
 * Closes a stage: it opens the result or the offer to continue, keeps the record, reports to
 * analytics and leads back to the map. SetMatchState calls GameClear or GameFail. Two failure
 * counts run side by side: CountineFail covers this play and picks the offer, while the saved
 * FailCount runs across plays until a clear and decides the relief in CrazyLevelSetting. Stages
 * beyond the map's last one have no saved record, which KeepsRecord guards.
 */
#include "board/goals/mission_manager.h"
#include "board/ports.h"
#include "board/turn/match_manager.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_data_manager.h"
#include "services/ads/admob_manager.h"
#include "services/analytics/adbrix_analytic_controller.h"
#include "services/analytics/firebase_manager.h"

namespace velmorra {
namespace {

GameData& Progress() { return GameManager::Instance->GameData; }

// The lower bounds are inclusive, and a clear earns at least one star. With bounds of 1000 and
// 2000, a score of 999 gives one, 1000 two and 2000 three.
int StarsFor(int64_t score, const Stage& stage) {
  if (score < stage.scoreStar2) return 1;
  return score >= stage.scoreStar3 ? 3 : 2;
}

void LogBoosters(int stage) {
  FirebaseManager& analytics = *FirebaseManager::Instance;
  if (const int uses = boardPorts.view->CashUseCount(0); uses > 0) analytics.LogEvent_CashItem_H(stage, uses);
  if (const int uses = boardPorts.view->CashUseCount(1); uses > 0) analytics.LogEvent_CashItem_B(stage, uses);
  if (const int uses = boardPorts.view->CashUseCount(2); uses > 0) analytics.LogEvent_CashItem_L(stage, uses);
}

}  // namespace

void MatchManager::GameClear() {
  boardPorts.view->HideSkipButton();
  SoundManager::Instance->StopBGM(true);
  CheckAndOpenResultPopup();
  StageFailCount(false);
  Analytics_GameEnd(true);
  PlayTimeCheck();
}

void MatchManager::GameFail() {
  switch (MissionManager::Instance->m_FailType) {
    case FailType::ShufflingOver:
      boardPorts.popups->Open(DialogIds::GameOverPopup);
      break;
    case FailType::TimeBombOver:
      boardPorts.popups->OpenContinuePopup(MissionManager::kTimeBombContinue, CountineFail + 1);
      break;
    case FailType::Limit_Move:
      // CountineFail is still the number of earlier failures here: the first gives offer 0 and
      // number 1. Later offers stop at the last kind while the number keeps rising.
      boardPorts.popups->OpenContinuePopup(std::min(CountineFail, MissionManager::kLastMoveContinue),
                                           CountineFail + 1);
      break;
    case FailType::None:
      break;
  }
  ++CountineFail;
  StageFailCount(true);
}

void MatchManager::InitSpecialStageData() {
  const std::vector<SpecialStage>& table = TableDataManager::Instance->m_SpecialStages;
  const auto row = std::ranges::find(table, m_StageIndex, &SpecialStage::stageNum);
  IsSpecialStage = row != table.end();
  // Points into the table itself, so the table must not be refilled while a stage is in play.
  SpecialStageData = IsSpecialStage ? &*row : nullptr;
}

void MatchManager::CheckAndOpenResultPopup() {
  GameData& data = Progress();
  // The bonus is paid once per stage. After that the number is in the saved list, and a clear goes
  // straight to the result.
  if (!IsSpecialStage || std::ranges::count(data.ClearedSpecialStages, m_StageIndex) > 0) {
    return SetResultPopupIndex();
  }
  data.AddGold(SpecialStageData->bonusGold);
  boardPorts.air->AddMyAir(SpecialStageData->bonusWater);
  boardPorts.air->SaveMyAir();
  data.ClearedSpecialStages.push_back(m_StageIndex);
  data.SaveClearedSpecialStages();
  boardPorts.popups->Open(DialogIds::SpecialStageBonusPopup);
}

void MatchManager::SetResultPopupIndex() {
  const bool withAd = AdMob_Manager::Instance->IsNativeADLoadSucceedFirstTime();
  boardPorts.popups->Open(withAd ? DialogIds::GameResultPopup_NativeAds : DialogIds::GameResultPopup);
}

void MatchManager::StageFailCount(bool isfail) {
  if (!KeepsRecord()) return;
  // This is a copy, so the new count takes effect only through SSD_Save.
  SSD record = Progress().SSD_GetData(m_StageIndex);
  record.FailCount = isfail ? record.FailCount + 1 : 0;
  Progress().SSD_Save(m_StageIndex, record);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
  FirebaseManager& analytics = *FirebaseManager::Instance;
  const int stage = m_StageIndex;
  // Every play of a stage without a record is its first.
  const auto countUp = [&](int (GameData::*total)(int)) {
    return KeepsRecord() ? (Progress().*total)(stage) : 1;
  };

  const int plays = countUp(&GameData::SSD_TotalPlayCnt_Plus);
  analytics.LogEvent_Play(stage, plays);
  if (isClear) {
    // Has to run before the clear is counted in the next line, because it recognises a first clear
    // by a total of zero.
    CheckFirstClearAndSendAdbrix(stage);
    analytics.LogEvent_Clear(stage, countUp(&GameData::SSD_TotalClearCnt_Plus), plays);
    analytics.LogEvent_Continue(stage, CountineFail);
    analytics.LogEvent_Score(stage, GameScore);
    analytics.LogEvent_Star(stage, StarsFor(GameScore, m_CSD));
  } else {
    analytics.LogEvent_Fail(stage, countUp(&GameData::SSD_TotalFailCnt_Plus), plays);
    // GameFail has already counted the failure that ends the play, so three failures mean two
    // continues. After a clear, each failure was followed by a continue and the count is used as
    // it is.
    analytics.LogEvent_Continue(stage, CountineFail - 1);
  }
  LogBoosters(stage);
}

void MatchManager::Anlytics_BonusTime() {
  // Called before BonusTime starts, while the moves left over are still unspent.
  FirebaseManager::Instance->LogEvent_RemainMove(m_StageIndex, m_CSD.limit_Move);
}

void MatchManager::PlayTimeCheck() {
  if (!IsPlaytimeChk) return;
  FirebaseManager::Instance->LogEvent_PlayTime(m_StageIndex, static_cast<int>(Time::Real() - GameStartTime));
}

void MatchManager::CheckFirstClearAndSendAdbrix(int stage) {
  constexpr int kMilestones[] = {4, 10};

  if (std::ranges::count(kMilestones, stage) > 0 && Progress().SSD_GetData(stage).TotalClearCnt == 0) {
    AdbrixAnalyticController::Instance->CompletedStage(std::to_string(stage));
  }
}

void MatchManager::EndGame() {
  if (boardPorts.tutorial->IsShowingPage()) boardPorts.tutorial->OnTutorialEnd();
  StopPlay();
  // With the field hidden, SetStep ignores calls from popups that close late.
  GameField->Hide();
  GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

void MatchManager::GoToEditor() { Engine::Get().LoadScene("EditorMode"); }

}  // namespace velmorra
