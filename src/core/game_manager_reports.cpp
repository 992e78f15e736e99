/*
 * Reports scores and achievements to the game service, and does nothing while the player is not
 * signed in. An achievement series ties a type to a counter in the saved data and a list of ids in
 * the settings. `GPGS_AchivenmentCompare` finds the series' next row in the achievement table and,
 * if the value reaches it, calls `GPGS_AchivementUpdate`, which moves the counter and sends the
 * report.
 */
#include "core/game_manager.h"
#include "core/ports.h"
#include "core/settings.h"
#include "core/tables/table_data_manager.h"

namespace velmorra {
namespace {

constexpr float kComplete = 100;

struct AchievementSeries {
  int type;
  /// How many are unlocked.
  int GameData::*cursor;
  std::vector<std::string> Settings::Achievements::*ids;
};

// A type without an entry here makes both achievement calls return without a report.
constexpr AchievementSeries kSeries[] = {
    {GameManager::kStageSeries, &GameData::NowClearStageIndex, &Settings::Achievements::stage},
    {GameManager::kStarSeries, &GameData::NowMyStarIndex, &Settings::Achievements::star},
    {GameManager::kComboSeries, &GameData::NowComboIndex, &Settings::Achievements::combo},
    {GameManager::kScoreSeries, &GameData::NowClearPointIndex, &Settings::Achievements::score},
};

const AchievementSeries* SeriesOf(int type) {
  const auto* series = std::ranges::find(kSeries, type, &AchievementSeries::type);
  return series == std::end(kSeries) ? nullptr : series;
}

}  // namespace

void GameManager::GPGS_LeaderBoardUpdate(int type, int value) {
  if (!GameData.LoginChk) return;
  const Settings::Leaderboards& boards = Settings::Current().leaderboards;
  switch (type) {
    case kScoreBoard:
      // Only this board also puts the value into `GameData`; the other two just report it.
      GameData.Set(&GameData::MyBestScore, value);
      return corePorts.gameService->ReportScore(boards.score, value);
    case kStageBoard:
      return corePorts.gameService->ReportScore(boards.stage, value);
    case kStarBoard:
      return corePorts.gameService->ReportScore(boards.star, value);
  }
}

void GameManager::GPGS_AchivenmentCompare(int type, int value) {
  const AchievementSeries* series = SeriesOf(type);
  if (!GameData.LoginChk || !series) return;
  int position = 0;
  for (const GPGSAchivement& row : TableDataManager::Instance->m_achivement) {
    // `position` goes up only for rows of this type, as the test before it cuts the rest short.
    // With a counter of 2 the search stops at the third such row, so the rows must stand in the
    // same order as the ids.
    if (row.type != type || position++ != GameData.*series->cursor) continue;
    if (value >= row.value) GPGS_AchivementUpdate(type);
    return;
  }
}

void GameManager::GPGS_AchivementUpdate(int type) {
  const AchievementSeries* series = SeriesOf(type);
  if (!GameData.LoginChk || !series) return;
  const std::vector<std::string>& ids = Settings::Current().achievements.*series->ids;
  const int next = GameData.*series->cursor;
  // The counter is also the index of the next id: with five ids a counter of 5 means that all are
  // unlocked, and nothing is sent.
  if (next < 0 || next >= std::ssize(ids)) return;
  // The counter moves before the report, so the id is looked up through `next`, which keeps the
  // old index.
  GameData.Set(series->cursor, next + 1);
  corePorts.gameService->TestResetupPopups();
  corePorts.gameService->ReportProgress(ids[next], kComplete);
}

}  // namespace velmorra
