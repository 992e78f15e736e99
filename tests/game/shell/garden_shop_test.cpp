/*
 * Reaches the garden's gold shop by running out of gold and reads its countdowns as the clock is
 * moved on.
 */
#include "core/save/security_prefs.h"
#include "engine/ui/label.h"
#include "shell/timers/time_manager.h"
#include "support/game/garden_fixture.h"

namespace velmorra {
namespace {

using testing::StartsWith;

using GardenShopTest = GardenTest;

TEST_F(GardenShopTest, ItsCountdownsRunLikeThoseOfTheOtherShop) {
  // With no gold the purchase of air cannot go through, and the popup that says so leads on to the
  // gold shop.
  StartInGarden({.slots = {Growing(0, 40)}, .more = [] { SecurityPrefs::SetInt("MyGold", 0); }});
  TimeManager& timers = *TimeManager::Instance;
  timers.RaiseSuperSale();
  timers.m_supersaleremaintime = LocalNow().AddSeconds(7200).Ticks();
  timers.shopAdRemainTime = LocalNow().AddSeconds(600).Ticks();
  Play(
      "tap GardenPopup/AirShop\nwait 0.4\ntap AirShopPopup/Buy1\nwait 0.4\ntap GardenGoldPopup/OK\nwait 0.5");

  const Node& shop = Engine::Get().root().Child("GardenShopPopup");
  const auto timeOn = [&](std::string_view path) { return shop.Child(path).Require<Label>().Text(); };
  // About 2.4 seconds of waiting add to the 300: 600 - 302.4 leaves 04:57, and 7200 - 302.4 leaves
  // 01:54:57. The checks leave out the last digit to allow for a few frames.
  Play("clock 300\nwait 1.1");
  EXPECT_THAT(timeOn("FreeCoin/Time"), StartsWith("04:5"));
  EXPECT_THAT(timeOn("SaleCountdown/Time"), StartsWith("01:54:5"));
  Play("clock 300\nwait 1.1");
  EXPECT_TRUE(shop.Child("FreeCoin/Ready").IsShown());
}

}  // namespace
}  // namespace velmorra
