/*
 * Feeds small handwritten tables to the data manager and checks the rows, texts and errors that
 * result, then compares the shipped achievement table with the settings. A test puts text under a
 * table's path before calling its loader. Errors are taken as a whole list, so an extra one fails
 * a test just as a missing one does.
 */
#include "core/base/thousands.h"
#include "core/tables/table_data_manager.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Language = TableDataManager::Language;

class TablesTest : public CoreTest {
 protected:
  // Bound once the base fixture is constructed, so the manager must exist by then.
  TableDataManager& tables = *TableDataManager::Instance;
};

TEST_F(TablesTest, ServesTheFirstRowOfAnIndexInTheDevicesLanguage) {
  // Each cell of the first row holds its own column's code, so the text read back names the column
  // used. The second row for 7 must not replace it, and the blank line raises no error.
  AddResource("Table/Text.txt",
              "7|ko|en|ja|zh_TW|zh_CN|hi|ar|ru|de|pl|fr\r\n"
              "7|||second||||||||\n"
              "8||one\\ntwo|||||||||\n"
              "\n"
              "9|||||||||||\n");
  tables.Load_LocalizingTable();
  for (const std::string code : {"ko", "en", "ja", "zh_TW", "zh_CN", "hi", "ar", "ru", "de", "fr", "pl"}) {
    tables.LocalTextSetting(code);
    // Hindi, Arabic and Polish read the English column although their own are filled.
    EXPECT_EQ(Localized(7), code == "hi" || code == "ar" || code == "pl" ? "en" : code);
  }
  // Polish comes last in the loop so that this can show an unlisted code leaving the stored
  // language alone.
  tables.LocalTextSetting("es");
  EXPECT_EQ(TableDataManager::StoredLanguage(), Language::PL);
  EXPECT_EQ(Localized(8), "one\ntwo");
  EXPECT_EQ(Localized(9), "NULL Data");
  EXPECT_THAT(TakeErrors(), ElementsAre("9 : Localizing Data NULL"));
}

TEST_F(TablesTest, NumbersAreWrittenAsTheLanguageWritesThem) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"en", "12,480,000", "18.96"},           {"ko", "12,480,000", "18.96"},
      {"ja", "12,480,000", "18.96"},           {"de", "12.480.000", "18,96"},
      {"fr", "12\u00a0480\u00a0000", "18,96"}, {"ru", "12\u00a0480\u00a0000", "18,96"},
  };
  for (const auto& [code, thousands, decimal] : cases) {
    tables.LocalTextSetting(code);
    EXPECT_EQ(WithThousands(12'480'000), thousands) << code;
    EXPECT_EQ(WithDecimalMark("18.96"), decimal) << code;
  }
}

TEST_F(TablesTest, ABadLineEndsItsTableWithOneError) {
  AddResource("Table/Text.txt", "1|||||||||||\n2|too few\n3|||||||||||\n");
  // Spaces around a number and a surplus field are accepted. The x ends the table, so the
  // well-formed row 2 after it is not loaded.
  AddResource("Table/2_goldbox.txt", "0| 10 |100|ignored\n1|x|100\n2|30|100\n");
  AddResource("Table/15_specialstage.txt", "0|15|Gold|150|0.5\n1|35|Silver|1|1\n");
  tables.Load_LocalizingTable();
  tables.Load_GoldBox();
  tables.Load_SpecialStage();

  EXPECT_THAT(TakeErrors(),
              ElementsAre("Error :1  Load_LocalizingTable", "Load_GoldBox", "Load_SpecialStage"));
  EXPECT_TRUE(tables.HasText(1));
  EXPECT_THAT(tables.m_GoldBoxStage, ElementsAre(testing::FieldsAre(0, 10, 100)));
  // Dividing decimals gives exactly 0.5 for the comparison.
  EXPECT_THAT(tables.m_SpecialStages,
              ElementsAre(testing::FieldsAre(0, 15, SpecialStageTheme::Gold, 150, Decimal(1) / 2)));
}

TEST_F(TablesTest, PlantLevelsEndAtAnEmptyField) {
  AddResource("Table/16_garden.txt", "0|A||0|0|a\n1|B||5|10|b\n");
  // The first field is the plant and the levels follow. In row 1 the empty second level ends the
  // list, so 5, nothing, 15 becomes 5, 0, 0 and the 15 is dropped.
  AddResource("Table/17_garden_plantingTime.txt", "0|5|10|15|\n1|5||15|\n");
  // Row 2 has no plant to belong to, as there are just two. It raises the error, while the rates
  // before it stay.
  AddResource("Table/18_garden_airRate.txt", "0|1|\n1|2|\n2|3|\n");
  AddResource("Table/19_garden_upgradeAir.txt", "0\n");
  tables.LoadGardenPlantDatas();

  ASSERT_THAT(tables.gardenPlantDatas, SizeIs(2));
  EXPECT_THAT(tables.gardenPlantDatas[0].plantingTimes, ElementsAre(5, 10, 15));
  EXPECT_THAT(tables.gardenPlantDatas[1].plantingTimes, ElementsAre(5, 0, 0));
  EXPECT_THAT(tables.gardenPlantDatas[1].airRates, ElementsAre(Decimal(2)));
  EXPECT_THAT(TakeErrors(), ElementsAre("LoadGardenAirRateDatas error", "LoadGardenUpgradeAirDatas error"));
}

TEST_F(TablesTest, TheShippedTablesHoldAnAchievementForEachId) {
  tables.LoadRemainingTables();
  const auto rows = [&](int type) {
    return std::ranges::count(tables.m_achivement, type, &GPGSAchivement::type);
  };
  const Settings::Achievements& ids = Settings::Current().achievements;
  // The id lists and the table are kept apart, so a row added to one series needs an id added to
  // its list.
  EXPECT_THAT(ids.stage, SizeIs(rows(GameManager::kStageSeries)));
  EXPECT_THAT(ids.star, SizeIs(rows(GameManager::kStarSeries)));
  EXPECT_THAT(ids.combo, SizeIs(rows(GameManager::kComboSeries)));
  EXPECT_THAT(ids.score, SizeIs(rows(GameManager::kScoreSeries)));
}

}  // namespace
}  // namespace velmorra
