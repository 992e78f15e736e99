#include "engine/ui/button.h"
#include "engine/ui/survey.h"
#include "game/stage/stage_flow_fixture.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_native_ad_ui.h"
#include "shell/rewards/reward_box.h"

namespace velmorra {
namespace {

class AdsTest : public StageFlowTest {
 protected:
  /// The card is on show, and no button that would be within reach without it lies partly under it.
  void ExpectClearOfControls(Node& card) {
    SCOPED_TRACE(card.name + " with " + TopPopup());
    ASSERT_TRUE(card.IsShown());
    const Rect covered = card.Require<Collider>().ScreenBounds();
    // A covered button does not count as reachable, so with the card on show an overlap would go
    // unnoticed. The bounds are taken beforehand, and the card is shown again for later steps.
    card.Hide();
    const std::vector<ReachableButton> controls = ReachableButtons();
    // With no buttons at all the loop below would pass without checking anything.
    EXPECT_FALSE(controls.empty());
    for (const auto& [button, point] : controls) {
      EXPECT_TRUE(button->collider().ScreenBounds().Intersection(covered).Empty()) << button->node().Path();
    }
    card.Show();
  }

  Node& Card(std::string_view name) { return driver.engine().root().Child("StandInCanvas").Child(name); }
};

TEST_F(AdsTest, CardsCoverNoControl) {
  Ship(21, SmallStage(3, 3));
  Boot({.cleared = 20, .boosters = 2});
  Play("start 21");
  ExpectClearOfControls(Card("TopBanner"));

  Play("back \n settle");
  ExpectClearOfControls(Card("Rectangle"));

  Play("back \n settle");
  Play(std::string(kMatchReds) + "\n settle \n wait 4");
  ExpectClearOfControls(Card("TopBanner"));
  ExpectClearOfControls(driver.engine().root().GetInChildren<Admob_NativeAdUI>()->node());

  Boot({.cleared = 20});
  Play("back \n settle \n expect popups has GameQuitPopup");
  ExpectClearOfControls(Card("Rectangle"));
  Play("back \n settle \n tap WorldMap/Garden \n wait 1");
  ExpectClearOfControls(Card("TopBanner"));
  Play("tap GardenPopup/AirShop \n wait 1");
  ExpectClearOfControls(Card("TopBanner"));
}

TEST_F(AdsTest, TheFlyingBoxPaysItsOwnPrizeThoughALoadFailsMeanwhile) {
  UseSettings(R"({"services": {"standIns": {"AdMobVideo": "Empty"}}})");
  Ship(21, SmallStage(3, 30));
  Boot({.cleared = 20, .boosters = 2});
  Play("start 21");
  RewardBox::Instance->PlayRewardBox(false);
  Play("wait 7 \n tap ThreeMatch/FlyingBox \n wait 1");
  // Asked while the offer is open and the video service gives nothing, so a load fails between the
  // tap on the box and its prize.
  AdManager::Instance->IsAdRewardedReady(RewardVideoPlace::InGame_FlyingBox);
  Play("wait 1 \n tap TwoButtonPopup/OK \n wait 8");
  EXPECT_THAT(logLines, testing::Contains("AdManager.GameReward().adsRewardResult : Action"));
}

}  // namespace
}  // namespace velmorra
