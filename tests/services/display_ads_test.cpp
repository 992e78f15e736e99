/*
 * Tests banners, interstitials and native ads through AdManager and AdMob_Manager, with a fake SDK
 * that records what is shown and holds the callbacks. A test plays the SDK's part by calling those
 * callbacks itself, so an ad loads, fails or closes exactly when the test says. Settings read at
 * startup, such as the removal of ads, need a fresh Start after they are changed.
 */
#include "core/save/security_prefs.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "services/ads/ad_manager.h"
#include "services/ads/admob_manager.h"
#include "services/ads/admob_native_ad_ui.h"
#include "services/services_fixture.h"

namespace velmorra {
namespace {

struct TrackedAd : AdMobSdk::NativeAd {
  // Setting tracks to false plays an SDK that refuses to register a widget for the ad.
  bool Register(Asset, Node&) override { return tracks; }
  bool tracks = true;
};

class DisplayAdsTest : public ServicesTest {
 protected:
  static AdMob_Manager& admob() { return *AdMob_Manager::Instance; }

  /// Whether a request went out; if so, it is answered with the ad.
  bool LoadNativeAd(const TrackedAd& ad = {}) {
    admob().RequestNativeAd();
    if (!fakes->admob.nativeLoaded) return false;
    // The callback is taken out before it runs, so a callback found there next time proves a new
    // request. The ad is copied, which lets a test change its own and send it again.
    std::exchange(fakes->admob.nativeLoaded, nullptr)(std::make_unique<TrackedAd>(ad));
    return true;
  }
};

// The band is chosen by the height in units of 1/160 inch, then turned back into pixels and scaled
// by 1136 / pixels. 1920 pixels at 480 dpi are 640 units, which gives 50 units or 150 pixels, and
// 150 * 1136 / 1920 = 88.75. A limit belongs to the lower band: 1200 gives 90, 1201 gives 110. A
// density of 0 gives 0.
TEST(BannerHeight, FollowsTheScreenInDensityIndependentUnits) {
  const struct {
    float pixels, dotsPerInch, height;
  } cases[] = {{1920, 480, 88.75f},
               {400, 160, 32 * 1136 / 400.f},
               {720, 160, 50 * 1136 / 720.f},
               {1200, 160, 90 * 1136 / 1200.f},
               {1201, 160, 110 * 1136 / 1201.f},
               {1920, 0, 0}};
  for (const auto& [pixels, dotsPerInch, height] : cases) {
    EXPECT_FLOAT_EQ(AdMob_Manager::BannerHeightOn({{640, pixels}, dotsPerInch}), height) << pixels;
  }
}

TEST_F(DisplayAdsTest, BannersStartHiddenAndADestroyedOneStaysAway) {
  EXPECT_FALSE(fakes->admob.topBannerShown || fakes->admob.rectangleShown);
  AdManager::Instance->Banner_Top_Show();
  AdManager::Instance->Banner_Bottom_Show();
  EXPECT_TRUE(fakes->admob.topBannerShown && fakes->admob.rectangleShown);

  admob().AdMob_Banner_Destory();
  // Hiding and showing again is what brings an ordinary banner back; after the destruction it must
  // not.
  AdManager::Instance->Banner_Top_Hide();
  AdManager::Instance->Banner_Top_Show();
  EXPECT_FALSE(fakes->admob.topBannerShown);
}

TEST_F(DisplayAdsTest, AnInterstitialShowsOncePerLoadAndNeverHoldsUpItsCaller) {
  int calls = 0;
  AdManager::Instance->ShowInterstitial([&] { ++calls; });
  // No new ad is there until the first one closes, yet this caller is called back as well, so the
  // game never waits for an ad.
  AdManager::Instance->ShowInterstitial([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(fakes->admob.interstitialsShown, 1);

  // The namespace is spelled out because inside a test the plain name would find the Run member of
  // testing::Test.
  velmorra::Run(fakes->admob.interstitial->onClosed);
  AdManager::Instance->ShowInterstitial();
  EXPECT_EQ(fakes->admob.interstitialsShown, 2);
}

TEST_F(DisplayAdsTest, WithAdsRemovedThereAreNone) {
  progress().Set(&GameData::AdsFreeChk, true);
  // The restart lets the ad managers come up with the stored flag already set.
  Start();
  AdManager::Instance->Banner_Top_Show();
  AdManager::Instance->ShowInterstitial();
  EXPECT_FALSE(fakes->admob.topBannerShown);
  EXPECT_EQ(fakes->admob.interstitialsShown, 0);
  EXPECT_EQ(admob().AdMob_Height, 0);
}

TEST_F(DisplayAdsTest, ANativeAdFillsTheWidgets) {
  auto& ui = Spawn(R"({"use": "UI/Kit/NativeAd"})").Require<Admob_NativeAdUI>();
  admob().InitNativeAd(&ui);
  admob().RequestNativeAd();
  // A second request while the first is unanswered is not passed on. The failure below ends the
  // wait, so LoadNativeAd can ask again.
  admob().RequestNativeAd();
  EXPECT_EQ(fakes->admob.nativeRequests, 1);
  fakes->admob.nativeFailed("no fill");
  EXPECT_FALSE(admob().IsNativeADLoadSucceedFirstTime());

  TrackedAd ad;
  ad.headline = "Headline";
  ad.images = {Picture::Get("ui/coin")};
  ad.adChoicesLogo = Picture::Get("ui/icon_info");
  ASSERT_TRUE(LoadNativeAd(ad));
  EXPECT_TRUE(admob().IsNativeADLoadSucceedFirstTime());
  EXPECT_EQ(ui.headline->Text(), "Headline");
  EXPECT_TRUE(ui.choices->node().IsActive());

  // An ad without pictures leaves the previous picture standing, and a refused registration does
  // not keep the text from being filled in. The choices icon goes away although its logo is still
  // set.
  ad.images.clear();
  ad.tracks = false;
  ad.body = "Untracked";
  ASSERT_TRUE(LoadNativeAd(ad));
  EXPECT_EQ(ui.body->Text(), "Untracked");
  EXPECT_EQ(ui.images.front()->picture->name, "ui/coin");
  EXPECT_FALSE(ui.choices->node().IsActive());
}

TEST_F(DisplayAdsTest, NativeAdsStopOnePastTheLimitUntilALaterDay) {
  admob().nativeAdLimit = 2;
  // The limit is passed by one: with 2, three loads go through and the fourth is refused.
  for (int load = 0; load < 3; ++load) EXPECT_TRUE(LoadNativeAd());
  EXPECT_FALSE(LoadNativeAd());
  EXPECT_NE(SecurityPrefs::GetString("LatestDay"), "");

  // An earlier date does not lift the limit. The next step ends 0.6 days after the start, which is
  // a later day, and the request goes out as the fourth. The success flag is down again until it
  // is answered.
  host.clock = host.clock.AddDays(-3);
  EXPECT_FALSE(LoadNativeAd());
  host.clock = host.clock.AddDays(3.6);
  admob().RequestNativeAd();
  EXPECT_EQ(fakes->admob.nativeRequests, 4);
  EXPECT_FALSE(admob().IsNativeADLoadSucceedFirstTime());
}

}  // namespace
}  // namespace velmorra
