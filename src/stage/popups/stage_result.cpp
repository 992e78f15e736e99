/*
 * Works out what a cleared stage earned and books it. The steps share one StageResult and their
 * order matters: the record step notes the old star count, from which the reward step tells new
 * stars from old. The save comes last and covers them all.
 */
#include "stage/popups/stage_result.h"

#include "board/turn/match_manager.h"
#include "core/base/debug.h"
#include "core/game_manager.h"
#include "core/save/security_prefs.h"
#include "shell/map/stage_item_manager.h"
#include "stage/popups/prices.h"

namespace velmorra {
namespace {

void UpdateRecord(int stage, StageResult& result) {
  GameManager& game = *GameManager::Instance;
  SSD record = game.GameData.SSD_GetData(stage);
  // The old values must be read before the record is raised below, or no play could ever count as
  // better.
  result.bestscore = record.BestScore;
  result.beforestarcnt = record.BestStartCnt;
  record.BestScore = std::max(record.BestScore, result.nowscore);
  record.BestStartCnt = std::max(record.BestStartCnt, result.starcnt);
  game.GameData.SSD_Save(stage, record);
  game.GameData.SetBestStarCount(stage, record.BestStartCnt);
  StageItemManager::Instance->rewardstar = record.BestStartCnt;
  if (game.GameData.MyBestScore < result.nowscore) {
    game.GPGS_LeaderBoardUpdate(GameManager::kScoreBoard, result.nowscore);
  }
}

void rewardachive(StageResult& result) {
  // A negative count would index before the start of the reward list.
  if (result.beforestarcnt < 0) return;
  // With one star before and two now, entry 0 stays 0, entry 1 is priced and paid, and entry 2 is
  // priced but not paid.
  for (int star = result.beforestarcnt; star < GameData::kMaxStars; ++star) {
    result.rewardstarlist[star] = PriceAt(PriceRow::Star, star);
    if (star < result.starcnt) result.totalrewardgold += result.rewardstarlist[star];
  }
  // Without a new star the total is still 0, so nothing needs booking.
  if (result.starcnt <= result.beforestarcnt) return;

  GameManager& game = *GameManager::Instance;
  GameData& data = game.GameData;
  data.AddGold(result.totalrewardgold);
  // Only the gain is added: going from one star to three raises the sum by 2.
  data.Set(&GameData::MyStar, data.MyStar + result.starcnt - result.beforestarcnt);
  game.GPGS_AchivenmentCompare(GameManager::kStarSeries, data.MyStar);
  game.GPGS_LeaderBoardUpdate(GameManager::kStarBoard, data.MyStar);
}

void NextStageSetting() {
  const StageItemManager& stages = *StageItemManager::Instance;
  if (!stages.isNewStage()) return;
  GameManager& game = *GameManager::Instance;
  game.newstageclear = true;
  game.GPGS_LeaderBoardUpdate(GameManager::kStageBoard, stages.highestLevel + 1);
  game.GPGS_AchivenmentCompare(GameManager::kStageSeries, stages.highestLevel + 1);
  // The map raises its own count when its marker moves on.
  if (!stages.isLastStage()) SecurityPrefs::SetInt("CurrentStage", stages.CurrentStage + 1);
  Debug::Log("New stage cleared: {}, last stage: {}", stages.CurrentStage + 1, stages.isLastStage());
}

}  // namespace

StageResult BookClearedStage() {
  const MatchManager& match = *MatchManager::Instance;
  StageResult result{.nowscore = match.GameScore};
  // Each comparison counts as 0 or 1, so a clear gives one star and each threshold reached, even
  // exactly, adds another.
  result.starcnt =
      1 + (result.nowscore >= match.m_CSD.scoreStar2) + (result.nowscore >= match.m_CSD.scoreStar3);
  // Such a stage returns its score and stars, but nothing is recorded or saved.
  if (match.m_StageIndex > GameData::kLastMapStage) return result;

  UpdateRecord(match.m_StageIndex, result);
  rewardachive(result);
  NextStageSetting();
  SecurityPrefs::Save();
  return result;
}

}  // namespace velmorra
