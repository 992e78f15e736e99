/*
 * Predicts what a player owns and compares it with what the game has stored. OfGame takes a
 * snapshot; each After method copies the books, applies one event and returns the copy, so
 * predictions can be chained while the books they start from stay as they were. Mismatch then sets
 * a prediction against another snapshot. Prices and rewards come from the tables, apart from the
 * constants below, and a missing price ends in a Failure.
 */
#include "playtest/career/books.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/save/security_prefs.h"
#include "core/save/serializer.h"
#include "engine/data/json.h"
#include "garden/data/planted_slot_data.h"
#include "garden/screen/garden_keys.h"
#include "garden/screen/garden_pop.h"
#include "playtest/command.h"
#include "shell/shortcuts.h"

namespace velmorra::playtest {
namespace {

// The rules that are in no table.
constexpr int kLastFreeContinueStage = 20;
// Further failures go on costing the last of these prices.
constexpr int kContinuePrices = 3;
constexpr int kPackSize = 4;
constexpr int kGiftDays = 7;
constexpr int kAirPrice = 20;
constexpr int kAirSeconds = 30 * 60;

/// By its name, where the game goes by its place in the table.
int Price(std::string_view type, int number) {
  for (const BuyPrice& row : Tables().m_buyprice) {
    if (row.type == type && row.typeindex == number) return row.buyprice;
  }
  throw Failure(fmt::format("the tables have no price for {} {}", type, number));
}

// Reads the first row only. Without a stored row both pots stay at level 0, as does a pot whose
// slot has no record.
std::array<Books::Pot, 2> StoredPots() {
  const auto rows = Serializer::Deserialize<std::vector<PlantSlotContainerData>>(
      SecurityPrefs::GetString(GARDEN_SLOT_DATA_KEY));
  std::array<Books::Pot, 2> pots;
  for (size_t i = 0; i < pots.size() && !rows.empty(); ++i) {
    if (const SlotRecord& record = rows[0].slotDatas.at(i)) pots[i] = {record->basicDataIdx, record->growth};
  }
  return pots;
}

}  // namespace

void Books::Pot::Describe(Fields& f) { f("plant", plant)("level", level); }

// These names are the keys that Mismatch compares and prints, so an entry left out here would go
// unchecked.
void Books::Describe(Fields& f) {
  f("gold", gold)("stars", stars)("cleared", cleared)("records", records)("boosters", boosters);
  f("bonuses", bonuses)("giftDay", giftDay)("pots", pots)("air", air);
}

Books Books::OfGame() {
  GameData& data = Progress();
  Books books;
  books.gold = data.MyGold;
  books.stars = data.MyStar;
  books.cleared = SecurityPrefs::GetInt("CurrentStage");
  // Runs from stage 1 to the first one without stars, which puts the digit of stage n at index n -
  // 1.
  for (int stage = 1; const int best = data.SSD_GetData(stage).BestStartCnt; ++stage) {
    if (best != data.GetBestStarCount(stage)) throw Failure(fmt::format("stage {} has two records", stage));
    books.records += std::to_string(best);
  }
  std::ranges::copy(data.MyItemCnt, books.boosters.begin());
  books.bonuses = data.ClearedSpecialStages;
  // After 9 gifts this is 9 % 7 = 2, the third day.
  books.giftDay = data.DailyGiftTimes.size() % kGiftDays;
  books.pots = StoredPots();
  books.air = GardenPop::instance->MyAir();
  return books;
}

std::string Books::Mismatch(const Books& found) const {
  Books capped = found;
  // Surplus air is cut to the expected amount, so only a shortfall is reported: with 50 expected,
  // 62 passes and 45 does not.
  capped.air = std::min(found.air, air);
  const Json mine = Json::parse(ToJson(*this));
  const Json theirs = Json::parse(ToJson(capped));
  std::string text;
  for (const auto& [name, value] : mine.items()) {
    if (value == theirs[name]) continue;
    text +=
        fmt::format("{}{} is {}, not {}", text.empty() ? "" : "; ", name, theirs[name].dump(), value.dump());
  }
  return text;
}

Books Books::AfterClear(int stage, int starCount) const {
  Books after = *this;
  // A first clear appends a single digit, so stages have to be cleared in order; after a skipped
  // one, at() below would throw.
  if (stage > cleared) {
    after.cleared = stage;
    after.records += '0';
    for (const GoldBoxStage& box : Tables().m_GoldBoxStage) after.gold += box.stage == stage ? box.gold : 0;
  }
  // Pays for each star beyond the old record: going from 1 to 3 adds the prices of stars 2 and 3
  // and raises stars by 2. An equal or lower count changes nothing.
  for (char& best = after.records.at(stage - 1); best - '0' < starCount; ++after.stars) {
    after.gold += Price("star", ++best - '0');
  }
  return after;
}

Books Books::AfterBonus(int stage) const {
  Books after = *this;
  for (const SpecialStage& special : Tables().m_SpecialStages) {
    if (special.stageNum != stage || std::ranges::count(bonuses, stage) > 0) continue;
    after.gold += special.bonusGold;
    after.air += special.bonusWater;
    // Noted so that the same stage pays nothing when asked for again on the new books.
    after.bonuses.push_back(stage);
  }
  return after;
}

Books Books::AfterGift() const {
  enum Type { kGold = 1, kBooster };

  Books after = *this;
  // A type other than the two above grants nothing.
  const auto grant = [&](int type, const std::string& name, int amount) {
    if (type == kGold) after.gold += amount;
    // "item_01" is the first booster.
    if (type == kBooster) after.boosters.at(name.back() - '1') += amount;
  };
  const DailyGift& gift = Tables().m_DailyGifts.at(giftDay);
  grant(gift.type1, gift.name1, gift.reward1);
  grant(gift.type2, gift.name2, gift.reward2);
  after.giftDay = (giftDay + 1) % kGiftDays;
  return after;
}

Books Books::AfterContinue(int stage, int failure) const {
  Books after = *this;
  // Stage 20 is still free, 21 is not. A fifth failure there costs price number 3. Nothing keeps
  // gold from going below 0.
  if (stage > kLastFreeContinueStage) after.gold -= Price("continue", std::min(failure, kContinuePrices));
  return after;
}

Books Books::AfterBoosterPack(int booster) const {
  Books after = *this;
  // The table numbers boosters from 1, the array from 0.
  after.gold -= Price("item", booster + 1);
  after.boosters.at(booster) += kPackSize;
  return after;
}

Books Books::AfterBoosterUse(int booster) const {
  Books after = *this;
  --after.boosters.at(booster);
  return after;
}

Books Books::AfterGardening(int pot) const {
  Books after = *this;
  const int level = pots.at(pot).level;
  const MyGardenPlantData& plant = Tables().gardenPlantDatas.at(pot);
  // Upgrade prices start at level 1, hence level - 1: going from level 2 to 3 costs entry 1.
  after.air -= level == 0 ? plant.requiredAir : plant.upgradeAirs.at(level - 1);
  after.pots[pot] = {pot, level + 1};
  return after;
}

Books Books::AfterAirPurchase() const {
  Books after = *this;
  after.gold -= kAirPrice;
  for (const auto& [plant, level] : pots) {
    // Each planted pot yields 1800 seconds of its rate at once, so a rate of 0.5 adds 900. The
    // level test also keeps an empty pot from looking up entry -1.
    if (level > 0) after.air += Tables().gardenPlantDatas.at(plant).airRates.at(level - 1) * kAirSeconds;
  }
  return after;
}

}  // namespace velmorra::playtest
