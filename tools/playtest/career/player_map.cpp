// What the player does on the map and in the garden.

#include <fmt/core.h>

#include "garden/screen/garden_pop.h"
#include "playtest/career/player.h"
#include "playtest/stage_play.h"
#include "shell/shortcuts.h"
#include "stage/tutorial/tutorial_manager.h"

namespace velmorra::playtest {
namespace {

/// For a gold box to open, and for air to fly to its counter.
constexpr double kShowSeconds = 2;
constexpr double kNightSeconds = 15 * 3600;
// One round of errands in three ends with the clock moved on by fifteen hours.
constexpr int kNightOdds = 3;

/// The plants have yielded since the air was last booked.
Books WithAirNow(Books books) {
  // Only the air is taken from the game. Gold, pots and the rest stay as booked, so that a
  // departure in them still shows when the books are compared.
  books.air = GardenPop::instance->MyAir();
  return books;
}

}  // namespace

void Player::ArriveOnMap() {
  driver_.Wait(kShowSeconds);
  if (TopPopup() == "SpecialGiftPopup") {
    ++deeds_["boxes_watched"];
    Choose("OK");
  }
}

void Player::RunErrands() {
  if (TutorialManager::Instance->IsTutorial()) FollowGardenTutorial();
  if (GameManager::Instance->isNewDailyGift) TakeGift();
  // The first pot is sown by the garden's tutorial, so until that has been followed there is
  // nothing to visit.
  if (books_.pots[0].level > 0 && OneIn(thrift_)) VisitGarden();
  if (OneIn(kNightOdds)) {
    driver_.Pause();
    driver_.MoveClock(kNightSeconds);
    driver_.Resume();
    Settle(driver_);
  }
}

void Player::TakeGift() {
  Press("WorldMap/DailyGift");
  Press("DailyGiftPopup/Get");
  // The gift is booked at this second popup, not at the tap on Get before it.
  Deal("gifts", books_.AfterGift(), [&] { Press("TwoButtonPopup_OnlyText/Cancel"); });
  driver_.Wait(kShowSeconds);
  Choose("Close");
}

void Player::FollowGardenTutorial() {
  Press("WorldMap/Garden");
  Settle(driver_);
  TendPot(0);
  driver_.Wait(kShowSeconds);
  if (TutorialManager::Instance->IsTutorial()) throw Failure("the garden's tutorial does not end");
  ++deeds_["garden_tutorials"];
  CloseGarden();
}

void Player::VisitGarden() {
  Press("WorldMap/Garden");
  Settle(driver_);
  // What is collected here is not booked as a deal; WithAirNow picks it up when the next purchase
  // is worked out.
  if (TopPopup() == "CollectPopup") Choose("Collect");
  driver_.Wait(kShowSeconds);
  BuyAir();
  TendPot(random_.Range(0, std::ssize(books_.pots)));
  CloseGarden();
}

void Player::TendPot(int pot) {
  const int level = books_.pots[pot].level;
  // A pot whose level equals the number of entries in upgradeAirs has no further step: with 5
  // entries, levels 0 to 4 go on and level 5 returns.
  if (level == std::ssize(Tables().gardenPlantDatas[pot].upgradeAirs)) return;
  const Books after = WithAirNow(books_).AfterGardening(pot);
  // Air below zero means that the step cannot be paid for, so the player turns away before opening
  // anything.
  if (after.air < 0) return;

  // Slots are named from 1 but sow buttons from 0, so pot 0 is Slot1 here and Sow0 below.
  Press(fmt::format("GardenPopup/Slot{}", pot + 1));
  Settle(driver_);
  if (level == 0) {
    Deal("sowings", after, [&] { Press(fmt::format("PlantListPopup/Sow{}", pot)); });
  } else if (TopPopup() == "PlantInfoPopup") {
    // A plant that is still growing has no popup.
    Deal("upgrades", after, [&] { Press("PlantInfoPopup/Upgrade"); });
    // The popup may or may not still be there after the upgrade, so it is looked for again.
    if (TopPopup() == "PlantInfoPopup") Choose("Close");
  }
}

void Player::BuyAir() {
  const Books after = WithAirNow(books_).AfterAirPurchase();
  if (after.gold < 0) return;
  Press("GardenPopup/AirShop");
  Deal("air_purchases", after, [&] { Press("AirShopPopup/Buy1"); });
  driver_.Wait(kShowSeconds);
  Choose("Close");
}

void Player::CloseGarden() {
  Press("GardenPopup/Close");
  Settle(driver_);
}

}  // namespace velmorra::playtest
