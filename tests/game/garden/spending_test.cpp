/*
 * Covers what a player can spend in the garden, and the links of its banner. Watering costs a
 * video, raises the yield for a while and then rests; the air shop turns gold into minutes of
 * yield and leads to the gold shop when gold is short. Tests seed the save first, tap through the
 * popups and then compare balances, events sent and links opened. Several restart or pause midway,
 * since purchases and rests have to last.
 */
#include "core/save/security_prefs.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "garden/rows/air_label.h"
#include "garden/screen/garden_pop.h"
#include "shell/shortcuts.h"
#include "support/game/garden_fixture.h"

namespace velmorra {
namespace {

class Watering : public GardenTest {
 protected:
  /// Waters, and expects the rest that follows to have just begun.
  void WaterAndRest(const std::string& shown) {
    Play("tap GardenPopup/Watering");
    WatchVideo();
    Play("expect labels has " + shown);
  }
};

TEST_F(Watering, IsExplainedOnceAndTriplesTheYieldForTenSeconds) {
  StartInGarden({.slots = {Grown(0)}});
  // Cancelling does not count as having been told, so the second tap asks again. Once confirmed,
  // later taps go straight to the video.
  Play(R"(tap GardenPopup/Watering
          wait 0.4
          tap GardenQuestionPopup/Cancel
          wait 0.4
          tap GardenPopup/Watering
          wait 0.4
          tap GardenQuestionPopup/OK)");
  WatchVideo();
  // Ten seconds at triple yield bring about 30; the next ten are back to 10.
  EXPECT_NEAR(YieldOf(10), 29, 1);
  EXPECT_EQ(YieldOf(10), 10);
  // A tap during the rest opens nothing. The first rest is a minute, which is over after the 40 s,
  // and the second then starts at two.
  Play(R"(tap GardenPopup/Watering
          wait 1
          expect popups == ["GardenPopup"]
          wait 40)");
  WaterAndRest("01:59");
  EXPECT_EQ(TimesSent("g_n_watercan_ad"), 1);
}

TEST_F(Watering, RestsLongerEachTimeAcrossARestartUntilMidnight) {
  // Marked as already explained, watering starts its video without a question.
  StartInGarden({.more = [] { SecurityPrefs::SetBool("GardenIsFirstWatering", false); }});
  WaterAndRest("00:59");
  Play("clock 60\nwait 1");
  WaterAndRest("01:59");

  Reopen();
  OpenGarden();
  EXPECT_THAT(Labels(), testing::Contains(testing::StartsWith("01:")));
  Play("tap GardenPopup/Watering\nwait 1\nexpect popups lacks VideoPopup\nclock 120\nwait 1");
  WaterAndRest("04:59");
  // Rests last 1, 2 and 5 minutes and then stay at 5. Twelve hours later the day has changed, and
  // they start at 1 again.
  Play("clock 300\nwait 1");
  WaterAndRest("04:59");
  Play("clock 43200\nwait 1");
  WaterAndRest("00:59");
}

TEST_F(Watering, LetsTheAmountsOfOnePlantRiseOverOneAnother) {
  StartInGarden(
      {.slots = {Grown(0)}, .more = [] { SecurityPrefs::SetBool("GardenIsFirstWatering", false); }});
  WaterAndRest("00:59");
  // Labels that have finished are hidden, not removed, so only active ones count as rising.
  const auto rising = [] {
    std::vector<Node*> labels;
    for (const auto* label : GardenPop::instance->node().GetAllInChildren<Garden_PlantAddAirLabel>()) {
      if (label->node().IsActive()) labels.push_back(&label->node());
    }
    return labels;
  };
  // At the normal yield the labels would hardly overlap; watering brings them close enough for two
  // at once.
  ASSERT_TRUE(driver.RunUntil([&] { return rising().size() >= 2; }, 2));

  // A new one rises by its full height over 0.8 s, whatever the pace of the yields.
  const std::vector<Node*> before = rising();
  // The label sought is one that was not rising before, caught as it appears, so that its position
  // is the start of its rise.
  Node* risen = nullptr;
  ASSERT_TRUE(driver.RunUntil(
      [&] {
        for (Node* label : rising()) {
          if (!std::ranges::count(before, label)) risen = label;
        }
        return risen != nullptr;
      },
      1));
  Node& label = *risen;
  const float start = label.localPosition.y;
  // The two waits bracket the 0.8 s: at 0.7 the label is still up and has risen over 40, at 0.85
  // it is gone.
  driver.Wait(0.7);
  EXPECT_TRUE(label.IsActive());
  EXPECT_GT(label.localPosition.y - start, 40);
  driver.Wait(0.15);
  EXPECT_FALSE(label.IsActive());
}

TEST_F(Watering, WithoutVideosNothingOffersOne) {
  // With none of the three services able to show a video, watering, skipping and tripling
  // disappear, and plain collecting stays.
  UseSettings(
      R"({"services": {"standIns": {"AdMobVideo": "Empty", "AudienceVideo": "Empty", "ThirdVideo": "Empty"}}})");
  StartInGarden({.slots = {Grown(0), Growing(0, 40)}});
  Play("expect labels lacks Rain\nexpect buttons lacks GardenPopup/Skip");
  StayAway(600);
  Play(R"(expect buttons == ["CollectPopup/Collect"])");
}

class AirShop : public GardenTest {
 protected:
  // The plant is still growing, so it adds no air of its own, yet the shop sells by its future
  // yield of 739 a second.
  void StartInShop(int gold) {
    StartInGarden({.slots = {Growing(0, 40)}, .more = [gold] { SecurityPrefs::SetInt("MyGold", gold); }});
    Play("tap GardenPopup/AirShop\nwait 0.4");
  }
};

TEST_F(AirShop, SellsMinutesOfYieldForExactlyItsPriceAndAQuitLosesNothing) {
  StartInShop(55);
  // The first offer costs 20 gold for 30 minutes: 739 * 1800 = 1,330,200. Its second tap must not
  // charge again, and the air arrives after a moment. The next offer takes the remaining 35.
  Play(R"(tap AirShopPopup/Buy1
          tap AirShopPopup/Buy1
          tap AirShopPopup/Close
          expect gold == 35
          expect air == 0
          wait 1
          expect air == 1330200
          tap AirShopPopup/Buy2
          expect gold == 0)");
  Reopen();
  // The game quits while the second purchase is on its way. Its 60 minutes must still be added to
  // the first 30.
  EXPECT_EQ(Air(), 739 * 90 * 60);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(TimesSent("w_shop"), 2);
}

TEST_F(AirShop, LeadsToTheGoldShopWhichStaysOpenForItsVideo) {
  // One gold short of the cheapest offer, so buying asks about the gold shop instead.
  StartInShop(19);
  Play(R"(tap AirShopPopup/Buy1
          wait 0.4
          expect buttons == ["GardenGoldPopup/Cancel","GardenGoldPopup/OK"]
          tap GardenGoldPopup/Cancel
          wait 0.4
          tap AirShopPopup/Buy1
          wait 0.4
          tap GardenGoldPopup/OK
          wait 0.5
          tap GardenShopPopup/FreeCoin)");
  WatchVideo();
  // The video adds 30 gold to the 19, and the shop must stay open meanwhile. Closing it returns to
  // the air shop, where the purchase now succeeds and leaves 29.
  Play(R"(wait 3
          expect gold == 49
          expect buttons lacks AirShopPopup/Close
          tap GardenShopPopup/Close
          wait 0.4
          expect buttons lacks GardenPopup/Close
          tap AirShopPopup/Buy1
          expect labels has 29
          wait 1
          tap AirShopPopup/Close
          expect buttons has GardenPopup/Close)");
  // The shop's video starts its own waiting time and leaves that of the world map alone.
  EXPECT_NE(SecurityPrefs::GetLong("ShopAdRemainTime"), 0);
  EXPECT_EQ(SecurityPrefs::GetLong("WorldMapTopRightAdRemainTime"), 0);
}

TEST_F(AirShop, ClosesOnAPauseAndLiesUnderTheQuitPopup) {
  StartInShop(0);
  // The first back puts the quit popup over the gold question, whose button is then out of reach;
  // the second takes it away again. A pause closes the shops and keeps the garden.
  Play(R"(tap AirShopPopup/Buy1
          wait 0.4
          back
          wait 0.5
          expect buttons lacks GardenGoldPopup/OK
          back
          wait 0.5
          tap GardenGoldPopup/OK
          wait 0.5
          pause
          resume
          wait 0.5
          expect popups == ["GardenPopup"]
          expect buttons has GardenPopup/Close)");
}

using GardenBanner = GardenTest;

TEST_F(GardenBanner, OpensTheLinkOfTheImageItShows) {
  StartInGarden({});
  // The banner lies further down the garden, so the view is scrolled before it can be tapped.
  driver.engine().root().Child("Greenhouse").Require<ScrollView>().MoveTo({0, 800});
  // The waits are long enough for the image to change between taps. The third tap finds the first
  // image again, so its link must come round too.
  Play(R"(wait 2
          tap GardenPopup/Banner
          wait 4.5
          tap GardenPopup/Banner
          wait 6
          tap GardenPopup/Banner)");
  EXPECT_THAT(List("links"),
              testing::ElementsAre("https://example.org/moon-drop", "https://example.org/duck-pond",
                                   "https://example.org/moon-drop"));
}

TEST_F(GardenBanner, HasOneLinkOfItsOwnInKorean) {
  StartOnMap(1);
  // The language is set before the garden opens. Waiting as long as above must not lead to another
  // link.
  Tables().UseLanguage(TableDataManager::Language::KO);
  OpenGarden();
  driver.engine().root().Child("Greenhouse").Require<ScrollView>().MoveTo({0, 800});
  Play("wait 2\ntap GardenPopup/Banner\nwait 4.5\ntap GardenPopup/Banner");
  const std::string& link = Settings::Current().links.gardenBannerKorean;
  EXPECT_THAT(List("links"), testing::ElementsAre(link, link));
}

}  // namespace
}  // namespace velmorra
