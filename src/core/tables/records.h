#pragma once

#include <string>
#include <vector>

#include "core/base/decimal.h"
#include "engine/base/enum.h"

// One record for each line of a table. The fields stand in the order of the columns.

namespace velmorra {

/// One text in every language.
struct LocalizingT {
  int index = 0;
  std::string kor, eng, ja, zh_TW, zh_CN, hi, ar, ru, de, pl, fr;
};

/// A stage whose button carries a gold box.
struct GoldBoxStage {
  int index = 0;
  int stage = 0;
  int gold = 0;
};

/// A pack of gold in the shop.
struct ShopList {
  int index = 0;
  int saletype = 0;
  std::string price;
  int gold = 0;
  int salegold = 0;
};

struct DailyReward {
  int index = 0;
  int type = 0;
  int reward1 = 0;
  int reward2 = 0;
};

struct MissionGold {
  int index = 0;
  int theme = 0;
  int rewardgold = 0;
  int rewardtruck = 0;
};

/// Read by position: rows 1 to 3 price the continues, 4 to 6 the booster packs, and 7 to 9 pay for stars.
struct BuyPrice {
  int index = 0;
  std::string type;
  int typeindex = 0;
  int buyprice = 0;
};

/// One achievement: `value` is the threshold of the statistic `type`.
struct GPGSAchivement {
  int index = 0;
  int point = 0;
  int type = 0;
  int value = 0;
};

struct CpInfo {
  std::string num;
  int value = 0;
};

/// One of the rotating rewards for a video.
struct FreeReward {
  int index = 0;
  /// In seconds.
  int cooltime = 0;
  /// 0 is gold, 1 a booster.
  int type = 0;
  /// The booster, from 1 to 3.
  int kind = 0;
  int reward = 0;
};

/// A package offer.
struct Packageitem {
  int index = 0;
  int itemcnt = 0;
  int glodcnt = 0;
  std::string price;
};

/// A prize of the flying box. The running sums are no columns: the box fills them in.
struct FreeBox {
  int index = 0;
  /// 0 is gold, 1 a booster, 2 moves.
  int type = 0;
  std::string kind;
  int reward = 0;
  int rate1 = 0;
  int accumulateRate1 = 0;
  int rate2 = 0;
  int accumulateRate2 = 0;
};

/// One day of the gift cycle.
struct DailyGift {
  int index = 0;
  int type1 = 0;
  int type2 = 0;
  std::string name1;
  std::string name2;
  int reward1 = 0;
  int reward2 = 0;
};

VELMORRA_ENUM(SpecialStageTheme, Default, Hell, Gold);

/// A stage whose first clear pays a bonus.
struct SpecialStage {
  int index = 0;
  int stageNum = 0;
  SpecialStageTheme theme = SpecialStageTheme::Default;
  int bonusGold = 0;
  Decimal bonusWater;
};

/// A plant of the garden. Its three lists come from tables of their own, and start with level 1.
struct MyGardenPlantData {
  int index = 0;
  std::string name;
  std::string description;
  int requiredLevel = 0;
  Decimal requiredAir;
  std::string imageName;
  /// In seconds.
  std::vector<float> plantingTimes;
  std::vector<Decimal> airRates;
  /// The price of the next level.
  std::vector<Decimal> upgradeAirs;
};

}  // namespace velmorra
