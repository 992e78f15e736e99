#include <fmt/core.h>

#include "core/save/security_prefs.h"
#include "support/game/garden_fixture.h"

namespace velmorra {
namespace {

struct Network {
  const char* adapter;
  /// Empties the networks that are asked before it.
  const char* standIns;
};

void PrintTo(const Network& network, std::ostream* out) { *out << network.adapter; }

/// The networks report in different orders, and the screens must not care.
class VideoRewards : public GardenTest, public testing::WithParamInterface<Network> {
 protected:
  /// The first of the free rewards.
  static constexpr int kFreeGold = 30;

  VideoRewards() {
    UseSettings(fmt::format(R"({{"services": {{"standIns": {{{}}}}}}})", GetParam().standIns));
  }

  /// Asks for a video twice: the first is skipped and the second watched. Returns the gold that they paid.
  int64_t SkipThenWatch(const std::string& ask, const std::string& place) {
    const int64_t before = Gold();
    Play(ask + "\n wait 1 \n tap VideoPopup/Skip \n wait 3");
    EXPECT_EQ(Gold(), before);
    EXPECT_EQ(TimesSent("ADLocation_" + place), 0);

    Play(ask);
    WatchVideo();
    Play("wait 4");
    EXPECT_THAT(logLines,
                testing::Contains(testing::HasSubstr("Ad_Show " + std::string(GetParam().adapter))));
    EXPECT_EQ(TimesSent("ADLocation_" + place), 1);
    return Gold() - before;
  }
};

TEST_P(VideoRewards, ReachTheMapAndItsShop) {
  StartOnMap(12);
  EXPECT_EQ(SkipThenWatch("tap WorldMap/FreeCoin \n wait 0.5 \n tap TwoButtonPopup/OK", "WorldMap_TopRight"),
            kFreeGold);
  Play("tap WorldMap/Shop \n wait 0.5 \n tap ShopPopup/FreeCoin");
  WatchVideo();
  EXPECT_THAT(Boosters(), testing::ElementsAre(3, 2, 2)) << "the shop pays the next reward, on its own timer";
}

TEST_P(VideoRewards, ReachTheGardensShop) {
  StartInGarden({.slots = {Growing(0, 40)}, .more = [] { SecurityPrefs::SetInt("MyGold", 0); }});
  Play(R"(tap GardenPopup/AirShop
          wait 0.5
          tap AirShopPopup/Buy1
          wait 0.5
          tap GardenGoldPopup/OK
          wait 0.5)");
  EXPECT_EQ(SkipThenWatch("tap GardenShopPopup/FreeCoin", "GameShop"), kFreeGold);
  Play("tap GardenShopPopup/FreeCoin \n wait 1 \n expect popups lacks VideoPopup");
}

INSTANTIATE_TEST_SUITE_P(
    , VideoRewards,
    testing::Values(Network{"AdMob_Manager", ""}, Network{"FANManager", R"("AdMobVideo": "Empty")"},
                    Network{"VideoAds_Manager", R"("AdMobVideo": "Empty", "AudienceVideo": "Empty")"}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace velmorra
