/*
 * Builds the lists of achievements and leaderboards from the settings' ids and the game's texts.
 * Achievements also draw on a table whose rows carry no ids: within a series, rows and ids are
 * paired by position. Reordering either side would therefore attach ids to the wrong goals.
 */
#include "services/sdk/catalogue.h"

#include "core/game_manager.h"
#include "core/settings.h"
#include "core/tables/table_data_manager.h"
#include "services/sdk/game_facts.h"

namespace velmorra {
namespace {

struct Series {
  int type;
  // A pointer to member, so the table can be constant while the ids are looked up in the current
  // settings on each call.
  std::vector<std::string> Settings::Achievements::*ids;
  int text;
  const char* picture;
};

constexpr Series kSeries[] = {
    {GameManager::kStageSeries, &Settings::Achievements::stage, 1090, "ui/mission"},
    {GameManager::kStarSeries, &Settings::Achievements::star, 1091, "ui/star_big"},
    {GameManager::kComboSeries, &Settings::Achievements::combo, 1092, "boosters/item_03"},
    {GameManager::kScoreSeries, &Settings::Achievements::score, 1093, "boosters/item_rainbow"},
};

}  // namespace

std::vector<Listing> AllAchievements() {
  std::vector<Listing> all;
  for (const Series& series : kSeries) {
    const std::vector<std::string>& ids = Settings::Current().achievements.*series.ids;
    size_t next = 0;
    for (const GPGSAchivement& row : TableDataManager::Instance->m_achivement) {
      // `next` moves only on rows of this series. With two star ids and three star rows, the first
      // two rows get them and the third is left out.
      if (row.type != series.type || next == ids.size()) continue;
      all.push_back({ids[next++], GameFacts::TextWith(series.text, row.value), series.picture, row.point});
    }
  }
  return all;
}

std::vector<Listing> AllLeaderboards() {
  const Settings::Leaderboards& ids = Settings::Current().leaderboards;
  return {{ids.score, Localized(1095), "boosters/item_rainbow"},
          {ids.stage, Localized(1096), "ui/mission"},
          {ids.star, Localized(1097), "ui/star_big"}};
}

}  // namespace velmorra
