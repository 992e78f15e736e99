/*
 * Reads the numbered tables into lists of records. Each loader names the record's members in
 * column order, so that list of members is the file's format, and a member's type decides how its
 * field is parsed. A failed table is logged and loading goes on with the next. The garden takes
 * two steps: the plants come first, then three tables of levels are joined to them by line
 * position.
 */
#include "core/tables/table_data_manager.h"

#include "core/tables/table_line.h"

namespace velmorra {
namespace {

// Only reports: the records read before the bad line stay in the list, and the caller carries on.
void ErrorUnless(bool loaded, std::string_view error) {
  if (!loaded) Debug::LogError(error);
}

/// Line i holds the levels of plant i.
template <class T>
bool LoadLevels(std::string_view name, std::vector<MyGardenPlantData>& plants,
                std::vector<T> MyGardenPlantData::*levels) {
  // Counts the lines across calls of the lambda. Position alone joins a line to its plant: the
  // third line fills plants[2], whatever its first field says.
  size_t plant = 0;
  return ForEachTableLine(name, [&](TableLine& line) {
    // The bound is tested first, so a line beyond the last plant fails the table instead of
    // indexing past the list. Too few lines are no error; the remaining plants keep the lists they
    // had.
    return plant < plants.size() && line.ReadLevels(plants[plant++].*levels);
  });
}

}  // namespace

void TableDataManager::Load_GoldBox() {
  using R = GoldBoxStage;
  ErrorUnless(LoadTable("2_goldbox", m_GoldBoxStage, &R::index, &R::stage, &R::gold), "Load_GoldBox");
}

void TableDataManager::Load_Shop() {
  using R = ShopList;
  ErrorUnless(LoadTable("5_store", m_ShopList, &R::index, &R::saletype, &R::price, &R::gold, &R::salegold),
              "Load_Shop");
}

void TableDataManager::Load_DailyReward() {
  using R = DailyReward;
  ErrorUnless(LoadTable("4_daily_reward", m_DailyReward, &R::index, &R::type, &R::reward1, &R::reward2),
              "Load_DailyReward");
}

void TableDataManager::Load_MissionGold() {
  using R = MissionGold;
  ErrorUnless(LoadTable("7_mission", m_missiongold, &R::index, &R::theme, &R::rewardgold, &R::rewardtruck),
              "Load_MissionGold error");
}

void TableDataManager::Load_BuyGold() {
  using R = BuyPrice;
  ErrorUnless(LoadTable("8_buyprice", m_buyprice, &R::index, &R::type, &R::typeindex, &R::buyprice),
              "Load_BuyGold error");
}

void TableDataManager::Load_Achivement() {
  using R = GPGSAchivement;
  ErrorUnless(LoadTable("9_gpgs", m_achivement, &R::index, &R::point, &R::type, &R::value),
              "Load_Achivement error");
}

void TableDataManager::Load_Cp() {
  // The number is kept as text, so leading zeros survive: "007" stays "007".
  ErrorUnless(LoadTable("10_cp", m_cp, &CpInfo::num, &CpInfo::value), "Load_cp error");
}

void TableDataManager::Load_FreeCoinReward() {
  using R = FreeReward;
  ErrorUnless(
      LoadTable("11_freecoin", m_FreeRewardlist, &R::index, &R::cooltime, &R::type, &R::kind, &R::reward),
      "Load_FreeCoinReward error");
}

void TableDataManager::Load_PackageItem() {
  using R = Packageitem;
  ErrorUnless(LoadTable("12_specialitem", m_packageitem, &R::index, &R::itemcnt, &R::glodcnt, &R::price),
              "Load_PackageItem error");
}

void TableDataManager::Load_FreeBoxReward() {
  using R = FreeBox;
  // The two rates are adjacent columns although the record has a sum between them, so the order
  // here must follow the file and not the struct.
  ErrorUnless(
      LoadTable("13_freeBox", m_FreeBoxlist, &R::index, &R::type, &R::kind, &R::reward, &R::rate1, &R::rate2),
      "Load_FreeBoxReward error");
}

void TableDataManager::Load_DailyGift() {
  using R = DailyGift;
  ErrorUnless(LoadTable("14_daily_gift", m_DailyGifts, &R::index, &R::type1, &R::type2, &R::name1, &R::name2,
                        &R::reward1, &R::reward2),
              "Load_DailyGift");
}

void TableDataManager::Load_SpecialStage() {
  using R = SpecialStage;
  // The theme is parsed as an enum, with blanks around it trimmed first. A value that does not
  // parse ends the table at that line.
  ErrorUnless(LoadTable("15_specialstage", m_SpecialStages, &R::index, &R::stageNum, &R::theme, &R::bonusGold,
                        &R::bonusWater),
              "Load_SpecialStage");
}

void TableDataManager::LoadGardenPlantDatas() {
  using R = MyGardenPlantData;
  // Without the full list of plants the level tables are not read, because their lines are matched
  // to plants by position.
  if (!LoadTable("16_garden", gardenPlantDatas, &R::index, &R::name, &R::description, &R::requiredLevel,
                 &R::requiredAir, &R::imageName)) {
    return Debug::LogError("LoadGardenPlantDatas error");
  }
  // These three need the plants in place, since on an empty list their first line would already
  // fail. Among themselves they are independent: each fills a different member, and an error in
  // one does not keep the others from loading.
  LoadGardenPlantingTimeDatas();
  LoadGardenAirRateDatas();
  LoadGardenUpgradeAirDatas();
}

void TableDataManager::LoadGardenPlantingTimeDatas() {
  ErrorUnless(LoadLevels("17_garden_plantingTime", gardenPlantDatas, &MyGardenPlantData::plantingTimes),
              "LoadGardenPlantingTimeDatas error");
}

void TableDataManager::LoadGardenAirRateDatas() {
  ErrorUnless(LoadLevels("18_garden_airRate", gardenPlantDatas, &MyGardenPlantData::airRates),
              "LoadGardenAirRateDatas error");
}

void TableDataManager::LoadGardenUpgradeAirDatas() {
  ErrorUnless(LoadLevels("19_garden_upgradeAir", gardenPlantDatas, &MyGardenPlantData::upgradeAirs),
              "LoadGardenUpgradeAirDatas error");
}

// Each call fills lists of its own, so the order here is free. Only the garden has an inner order,
// which its loader keeps.
void TableDataManager::LoadRemainingTables() {
  Load_Shop();
  Load_DailyReward();
  Load_MissionGold();
  Load_BuyGold();
  Load_Achivement();
  Load_Cp();
  Load_FreeCoinReward();
  Load_PackageItem();
  Load_FreeBoxReward();
  Load_DailyGift();
  Load_SpecialStage();
  LoadGardenPlantDatas();
}

}  // namespace velmorra
