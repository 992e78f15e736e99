/*
 * Checks the texts the garden shows for amounts, durations and plant names, and the shape of the
 * plant table behind them. The first two tests call static functions and need no running game. The
 * others call Boot first, because they read TableDataManager::Instance. The rows are compared with
 * their predecessors in table order, so a row put in the wrong place fails just as a wrong number
 * does.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/tables/table_data_manager.h"
#include "engine/draw/picture.h"
#include "garden/data/air_text.h"
#include "garden/data/plant_position_data.h"
#include "garden/popups/air_shop_popup.h"
#include "garden/rows/plant_slot.h"
#include "garden/rows/potted_plant.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

// The unit is taken strictly above its size, so 1000 stays plain and 1001 becomes 1.00K. Halves
// round up: 2.5 gives 3, and 1005 is 1.005 thousand and gives 1.01K. Q is the last unit here, so
// bigger amounts just get more digits before it. The last row is 2^96 - 1, the largest 96-bit
// amount.
TEST(AirText, TakesAUnitOnlyAboveOneOfIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},
      {"2.5", "3"},
      {"999.6", "1000"},
      {"1000", "1000"},
      {"1001", "1.00K"},
      {"1005", "1.01K"},
      {"1000000", "1000.00K"},
      {"2500000", "2.50M"},
      {"1004999999999999", "1.00Q"},
      {"5000000000000000000", "5000.00Q"},
      {"79228162514264337593543950335", "79228162514264.34Q"},
  };
  for (const auto& [amount, text] : cases)
    EXPECT_EQ(AirCurrencyText(*Decimal::Parse(amount)), text) << amount;
}

TEST(PlantLooks, TheLevelBarFillsUpToEachNewPicture) {
  // The bar runs from 0 to 1 inside the levels of one picture. Levels 1 to 9 are eight steps, so
  // level 5 gives 4 / 8 = 0.5. Level 10 starts the next picture with an empty bar.
  const std::tuple<int, float, int> cases[] = {{1, 0, 1},  {5, 0.5f, 1}, {9, 1, 1},
                                               {10, 0, 2}, {29, 1, 2},   {30, 0, 3}};
  for (const auto& [level, fill, picture] : cases) {
    EXPECT_FLOAT_EQ(PlantSlot::GetFillAmount(level), fill) << level;
    EXPECT_EQ(PlantPositionData::GetPlantImageNum(level), picture) << level;
  }
  // Once a larger unit appears, the smaller ones follow even at zero: 60 gives "1m 0s". 3723 is
  // 3600 + 120 + 3.
  EXPECT_EQ(PlantSlot::PlantingTimeText(59), "59s");
  EXPECT_EQ(PlantSlot::PlantingTimeText(60), "1m 0s");
  EXPECT_EQ(PlantSlot::PlantingTimeText(3723), "1h 2m 3s");
}

using GardenTables = CoreTest;

TEST_F(GardenTables, DurationsReadAsHoursOrDays) {
  Boot();
  // Above an hour the halves go up: 150 minutes are 2.5 hours and read as 3, where rounding to
  // even would give 2.
  const std::pair<int, const char*> cases[] = {{30, "0.5 hour"}, {60, "1 hour"},  {90, "2 hours"},
                                               {150, "3 hours"}, {1440, "1 day"}, {2880, "2 days"}};
  for (const auto& [minutes, text] : cases) EXPECT_EQ(Garden_AirShopSlot::DurationText(minutes), text);
}

TEST_F(GardenTables, EveryPlantAndEveryLevelIsWorthMoreThanTheLast) {
  Boot();
  const auto& plants = TableDataManager::Instance->gardenPlantDatas;
  ASSERT_EQ(plants.size(), 32u);
  EXPECT_EQ(plants[0].requiredAir, 0);
  EXPECT_EQ(plants[0].requiredLevel, 0);
  for (int i = 0; const MyGardenPlantData& plant : plants) {
    SCOPED_TRACE(plant.name);
    // Index must equal position, or plants[plant.index - 1] below would not be the row before. The
    // macro evaluates its argument once, so i advances by one per row.
    ASSERT_EQ(plant.index, i++);
    const size_t levels = plant.airRates.size();
    ASSERT_GT(levels, 30u);
    // The three lists run in parallel by level. These are assertions that stop the test, because
    // the loop indexes all of them by the length of the first.
    ASSERT_EQ(plant.plantingTimes.size(), levels);
    ASSERT_EQ(plant.upgradeAirs.size(), levels);
    for (size_t level = 1; level < levels; ++level) {
      const Decimal gain = plant.airRates[level] - plant.airRates[level - 1];
      EXPECT_GT(gain, 0);
      // The price at level - 1 buys the step up to level. Rates count per second, so a gain of 2
      // must cost less than 2 * 345600 = 691200.
      EXPECT_LT(plant.upgradeAirs[level - 1], gain * 3600 * 24 * 4) << "pays back within four days";
    }
    if (plant.index > 0) {
      EXPECT_GT(plant.airRates[0], plants[plant.index - 1].airRates[0]);
      EXPECT_GT(plant.requiredLevel, plants[plant.index - 1].requiredLevel);
    }
  }
  EXPECT_LT(plants.back().requiredLevel, 300);
}

TEST_F(GardenTables, EveryPlantHasItsPicturesPlacesAndTranslations) {
  Boot();
  TableDataManager& tables = *TableDataManager::Instance;
  tables.UseLanguage(TableDataManager::Language::JA);
  std::set<std::string> names;
  for (const MyGardenPlantData& plant : tables.gardenPlantDatas) {
    EXPECT_TRUE(PlantPositionData::positions().contains(plant.imageName)) << plant.imageName;
    for (int number : {1, 2, 3}) {
      EXPECT_TRUE(Picture::Find(PottedPlant::PictureName(plant, number))) << plant.imageName << number;
    }
    // A name equal to the row's own would mean that no translation was found; the set then catches
    // two plants sharing one translation.
    EXPECT_NE(PlantName(plant), plant.name);
    EXPECT_TRUE(names.insert(PlantName(plant)).second) << plant.name;
  }
}

TEST_F(GardenTables, EnglishPlantNamesComeFromTheTextTable) {
  Boot();
  TableDataManager& tables = *TableDataManager::Instance;
  tables.UseLanguage(TableDataManager::Language::EN);
  for (const MyGardenPlantData& plant : tables.gardenPlantDatas) {
    // The text ids follow the row index, from 1600 for the first plant to 1631 for the last, so
    // moving a row also changes which text it gets.
    EXPECT_EQ(PlantName(plant), tables.GetLocalizeText(1600 + plant.index)) << plant.name;
  }
}

}  // namespace
}  // namespace velmorra
