/*
 * Follows a rewarded video from the offer to the payment on three ad networks. AdManager asks its
 * networks in order, the first one that is ready shows its video, and the callbacks decide whether
 * and to whom a reward goes. Offer, ShowOn and End hide the differences between the networks, so
 * the parameterized tests state rules common to all three. What must be left behind after each
 * show is a clear state: nothing marked as on screen, and no continue flag or receiver that could
 * catch a later reward by mistake.
 */
#include "services/ads/ad_manager.h"
#include "services/ads/admob_manager.h"
#include "services/ads/fan_manager.h"
#include "services/ads/video_ads_manager.h"
#include "services/services_fixture.h"

namespace velmorra {
namespace {

constexpr RewardVideoPlace kPlace = RewardVideoPlace::InGame_MovePlus;

// The order has to match AdManager's list of networks, because a test below uses the value as an
// index into it.
enum class Network { AdMob, Audience, Third };

class VideoTest : public ServicesTest {
 protected:
  static AdManager& ads() { return *AdManager::Instance; }
  static bool& freeContinue() { return GameManager::Instance->gamecontinuefree; }
  FakeAudience::Video& audienceVideo() { return *fakes->audience.videos.at("extra-moves"); }

  void Offer(Network network) {
    // Just the named network gets a video. One offered earlier stays ready, and a network that
    // comes first in the order would then be taken instead.
    if (network == Network::AdMob) fakes->admob.video.loaded = true;
    if (network == Network::Audience) audienceVideo().onLoaded();
    if (network == Network::Third) fakes->videoAds.ready = true;
  }

  bool ShowOn(Network network) {
    Offer(network);
    return ads().ShowRewardedVideo(kPlace, [this] { ++paid; });
  }

  // Plays the callbacks in the order the code has to cope with: the reward comes before the close,
  // and Audience adds the end of its activity. A skipped video closes without a reward.
  void End(Network network, bool watched) {
    if (network == Network::AdMob) {
      if (watched) fakes->admob.video.onRewarded();
      fakes->admob.video.onClosed();
    } else if (network == Network::Audience) {
      if (watched) audienceVideo().onComplete();
      audienceVideo().onClosed();
      audienceVideo().onActivityDestroyed();
    } else {
      RunOnce(fakes->videoAds.result, watched ? ShowResult::Finished : ShowResult::Skipped);
    }
  }

  int paid = 0;
};

class EveryNetwork : public VideoTest, public testing::WithParamInterface<Network> {};
// Each TEST_P below runs once per network.
INSTANTIATE_TEST_SUITE_P(, EveryNetwork, testing::Values(Network::AdMob, Network::Audience, Network::Third));

TEST_P(EveryNetwork, PaysAFinishedVideoOnceAndReportsItsPlace) {
  GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
  fakes->above.stage = 7;
  ASSERT_TRUE(ShowOn(GetParam()));
  EXPECT_FALSE(ads().ShowRewardedVideo(kPlace)) << "one is on screen";

  End(GetParam(), true);
  // The extra second gives a late or second payment time to show up.
  RunFor(1);
  EXPECT_EQ(paid, 1);
  EXPECT_THAT(fakes->above.calls, IsEmpty());
  EXPECT_THAT(fakes->analytics.events, ElementsAre("Stage_00007 ADLocation_InGame_MovePlus=1",
                                                   "ADLocation [location,InGame_MovePlus]"));
  EXPECT_TRUE(ShowOn(GetParam()));
}

TEST_P(EveryNetwork, ASkippedContinuePaysNothingAndSwallowsNoLaterReward) {
  // The flag sends the next reward to the continue. Skipping has to clear it, or the second video
  // would continue the game and leave the receiver unpaid.
  freeContinue() = true;
  ASSERT_TRUE(ShowOn(GetParam()));
  End(GetParam(), false);
  RunFor(1);
  EXPECT_EQ(paid, 0);
  EXPECT_THAT(fakes->analytics.events, IsEmpty());

  ASSERT_TRUE(ShowOn(GetParam()));
  End(GetParam(), true);
  EXPECT_EQ(paid, 1);
  EXPECT_THAT(fakes->above.calls, IsEmpty());
}

TEST_P(EveryNetwork, AShowWithNothingLoadedBlocksNothing) {
  freeContinue() = true;
  // Calling the network directly gets past the readiness check in AdManager, so the network itself
  // has to undo the marks of a show that cannot happen.
  ads().AdManagers.at(static_cast<size_t>(GetParam()))->ShowAd(kPlace);
  EXPECT_FALSE(ads().IsRewardShowAd);
  EXPECT_FALSE(freeContinue());
}

TEST_P(EveryNetwork, OtherLoadsLeaveARunningVideoAlone) {
  ASSERT_TRUE(ShowOn(GetParam()));
  // A failed load normally drops the waiting receiver. While a video is on screen it must not,
  // whichever network the failure comes from.
  fakes->admob.video.onFailedToLoad("no fill");
  fakes->audience.videos.at("shop")->onLoaded();
  EXPECT_TRUE(ads().IsRewardShowAd);
  End(GetParam(), true);
  EXPECT_EQ(paid, 1);
}

TEST_F(VideoTest, ARewardEarnedWhilePausedWaitsWithItsReceiver) {
  for (const Network network : {Network::AdMob, Network::Audience}) {
    for (const bool continues : {false, true}) {
      // All four rounds share one game, so the counters are reset by hand.
      paid = 0;
      fakes->above.calls.clear();
      freeContinue() = continues;
      ASSERT_TRUE(ShowOn(network));
      engine->SetPaused(true);
      End(network, true);
      // The failed load arrives between the reward and its delivery, so the receiver has to be
      // kept along with the reward that is waiting.
      fakes->admob.video.onFailedToLoad("no fill");
      RunFor(1);
      EXPECT_EQ(paid, 0);
      EXPECT_THAT(fakes->above.calls, IsEmpty());

      engine->SetPaused(false);
      // One step after the pause is enough. The reward goes either to the continue or to the
      // receiver, never to both.
      Step();
      EXPECT_EQ(paid, continues ? 0 : 1);
      EXPECT_EQ(fakes->above.calls, (continues ? Calls{"CloseAll", "ContinueBonus 0"} : Calls{}));
    }
  }
}

TEST_F(VideoTest, TheRewardGoesByWhatIsOpen) {
  const auto reward = [this] {
    AdManager::GameReward();
    return std::exchange(fakes->above.calls, {});
  };
  // All four takers are set up at once, so each call shows which comes first: the continue, the
  // garden shop, the shop popup, then the receiver. The continue is used up by its own reward; the
  // two shops stay until the test closes them.
  freeContinue() = true;
  fakes->above.continueType = 5;
  fakes->above.gardenShopOpen = true;
  fakes->above.openPopups = {DialogIds::ShopPopup};
  AdManager::AdsRewardResult = [this] { ++paid; };

  EXPECT_THAT(reward(), ElementsAre("CloseAll", "ContinueBonus 5"));
  EXPECT_THAT(reward(), ElementsAre("OnGoldShopRewardVideoEnd"));
  fakes->above.gardenShopOpen = false;
  EXPECT_THAT(reward(), ElementsAre("PayShopVideoReward"));
  EXPECT_EQ(paid, 0);
  fakes->above.openPopups.clear();
  // This reward goes to the receiver, which leaves no call above but counts in paid. It is used up
  // by that, so the next one falls through to the ad button.
  EXPECT_THAT(reward(), IsEmpty());
  EXPECT_THAT(reward(), ElementsAre("DisableAdButton", "VideoAdsRewardResult"));
  EXPECT_EQ(paid, 1);
}

TEST_F(VideoTest, TheNextNetworkServesWhenOneHasNothing) {
  freeContinue() = true;
  EXPECT_FALSE(ads().IsAdRewardedReady(kPlace));
  EXPECT_FALSE(ads().ShowRewardedVideo(kPlace));
  // The flag must fall even when no video could be shown.
  EXPECT_FALSE(freeContinue());
  EXPECT_GT(fakes->admob.video.loads, 1) << "asking starts a load";

  // The third network is ready too, so the log proves the order: the search stops at the second
  // and never asks it.
  Offer(Network::Third);
  logLines.clear();
  ASSERT_TRUE(ShowOn(Network::Audience));
  EXPECT_THAT(logLines, ElementsAre("0. IsAdReady : False / adType: AdMob_Manager",
                                    "1. IsAdReady : True / adType: FANManager",
                                    testing::StartsWith("[ADBASE] Ad_Show FANManager, In ")));
  EXPECT_EQ(audienceVideo().shows, 1);
}

TEST_F(VideoTest, ANetworkThatCannotStartLeavesTheOthersWorking) {
  // The fault is set in the hook because it has to be there when AdMob starts.
  Start([this] { fakes->admob.broken = true; });
  EXPECT_THAT(TakeErrors(), ElementsAre("AdMob_Manager.Init Error: no service"));
  // A video is waiting, but a manager that failed to start must not offer it.
  Offer(Network::AdMob);
  EXPECT_FALSE(ads().IsAdRewardedReady(kPlace));
  EXPECT_TRUE(ShowOn(Network::Third));
}

TEST_F(VideoTest, AdMobKeepsTheCallbackOfASkippedVideoUntilALoadFails) {
  int skips = 0;
  AdManager::HandlerSkipAds = [&] { ++skips; };
  // The skip handler runs once and is then used up, so the second round adds nothing. The receiver
  // outlives both skips and goes only with the failed load.
  for (int round = 0; round < 2; ++round) {
    ShowOn(Network::AdMob);
    End(Network::AdMob, false);
  }
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(AdManager::AdsRewardResult);
  fakes->admob.video.onFailedToLoad("no fill");
  EXPECT_FALSE(AdManager::AdsRewardResult);
}

TEST_F(VideoTest, AudienceHasASlotForEveryPlaceAndRetriesEachSecond) {
  EXPECT_EQ(fakes->audience.videos.size(), 15u);
  EXPECT_FALSE(fakes->audience.videos.contains(""));

  FakeAudience::Video& video = audienceVideo();
  video.onFailedToLoad("no fill");
  // Two failures in a row lead to one retry: the count is still 1 after 0.9 seconds and 2 after
  // 1.1.
  video.onFailedToLoad("no fill");
  RunFor(0.9);
  EXPECT_EQ(video.loads, 1);
  RunFor(0.2);
  EXPECT_EQ(video.loads, 2);
  video.onFailedToLoad("no fill");
  // A load that succeeds cancels the retry still waiting, so the count stays at 2.
  video.onLoaded();
  RunFor(2);
  EXPECT_EQ(video.loads, 2);
  EXPECT_TRUE(ads().IsAdRewardedReady(kPlace));
  EXPECT_FALSE(ads().IsAdRewardedReady(RewardVideoPlace::GameShop));
}

TEST_F(VideoTest, AVideoThatBreaksOffPaysNothingAndBlocksNothing) {
  ASSERT_TRUE(ShowOn(Network::Audience));
  // The activity ends with neither a reward nor a close. That alone has to end the show and start
  // the second load.
  audienceVideo().onActivityDestroyed();
  EXPECT_EQ(audienceVideo().loads, 2);

  ASSERT_TRUE(ShowOn(Network::Third));
  fakes->videoAds.result(ShowResult::Failed);
  EXPECT_THAT(TakeErrors(), ElementsAre("Video failed to show."));
  EXPECT_FALSE(ads().IsRewardShowAd);
  EXPECT_FALSE(AdManager::AdsRewardResult);
  // The place is reset as well, along with the receiver.
  EXPECT_EQ(AdBase::RewardVideoPlace, RewardVideoPlace::None);
  EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace velmorra
