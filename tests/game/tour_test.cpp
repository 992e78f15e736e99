/*
 * Plays each tour script in each device language and checks that the game chose the matching table
 * language. The script is read whole and handed to Play, which has to run it to the end.
 */
#include <filesystem>
#include <fstream>

#include "core/tables/table_data_manager.h"
#include "support/game/game_fixture.h"

namespace velmorra {
namespace {

/// The name of a script of tests/scripts/tour/, and a device language.
using Leg = std::tuple<std::string, std::string>;

class TourTest : public GameTest, public testing::WithParamInterface<Leg> {};

TEST_P(TourTest, EveryTextFits) {
  const auto& [script, language] = GetParam();
  std::ifstream file(std::filesystem::path(SCRIPT_FOLDER) / "tour" / (script + ".playtest"));
  // A missing script must fail here, as an empty text would play nothing.
  ASSERT_TRUE(file);
  driver.gameOptions.language = language;
  Play(std::string(std::istreambuf_iterator<char>(file), {}));
  EXPECT_EQ(TableDataManager::Instance->currentLanguage, TableDataManager::LanguageOf(language));
}

std::string LegName(const testing::TestParamInfo<Leg>& leg) {
  return std::get<0>(leg.param) + "_" + std::get<1>(leg.param);
}

// Five scripts and eight languages make 40 tests, with names like map_zh_TW.
INSTANTIATE_TEST_SUITE_P(Tour, TourTest,
                         testing::Combine(testing::Values("first_day", "map", "stage", "tutorials", "garden"),
                                          testing::Values("ko", "en", "ja", "zh_TW", "zh_CN", "ru", "de",
                                                          "fr")),
                         LegName);

}  // namespace
}  // namespace velmorra
