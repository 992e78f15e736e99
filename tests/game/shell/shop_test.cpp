/*
 * Checks the shop on the map and in a stage: packs, the sale, free coins and the removal of ads.
 * Gold is granted at the tap and then flies to the counter, and the shop stays open until that
 * flight is over. The tests therefore compare the balance, the labels on screen and the stack of
 * popups separately. Those about lasting purchases reopen the game before they look again.
 */
#include <climits>

#include "core/save/security_prefs.h"
#include "engine/data/resources.h"
#include "engine/scene/template.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shop/offers.h"
#include "shell/shortcuts.h"
#include "shell/timers/time_manager.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class ShopTest : public MapTest {
 protected:
  void OpenShop() { Play("tap WorldMap/Shop\nwait 0.5"); }
  static bool RectangleAdShows() {
    // The ad may not exist at all, in which case Find gives null; that counts as not shown.
    const Node* ad = Engine::Get().root().Find("Rectangle");
    return ad && ad->IsShown();
  }
};

TEST_F(ShopTest, APackIsGrantedAtOnceAndTheShopWaitsForItsFlight) {
  StartOnMap(5);
  OpenShop();
  // The pack's 1,800 gold are on the balance before any time passes. The back key and the Close
  // button are pressed during the flight and must do nothing; after the wait the back key works.
  Play(R"(tap ShopPopup/Pack3
          expect gold == 2800
          back
          tap ShopPopup/Close
          wait 2
          expect popups has ShopPopup
          back
          wait 0.5
          expect popups lacks ShopPopup
          expect labels has 2,800)");
  Reopen();
  EXPECT_EQ(Gold(), 2800);
}

TEST_F(ShopTest, TheSaleShowsBothAmountsAndGrantsTheLarger) {
  StartOnMap(5);
  TimeManager::Instance->RaiseSuperSale();
  // The sale was raised after the map had been set up, so the map has to take in its data again
  // before Sale can be tapped.
  UI_WorldMap::Instance->MyDataSetting();
  Play("tap WorldMap/Sale\nwait 0.5\nexpect labels has 1,800\nexpect labels has 2,700\ntap ShopPopup/Pack3");
  EXPECT_EQ(Gold(), kStartingGold + 2700);
}

TEST_F(ShopTest, TheBalanceSaturates) {
  // Only 100 gold below the largest int, so that even a single pack would overflow the balance.
  StartOnMap(5, [] { SecurityPrefs::SetInt("MyGold", INT_MAX - 100); });
  OpenShop();
  Play("tap ShopPopup/Pack6\ntap ShopPopup/Pack6\nwait 3\nexpect labels has 2,147,483,647");
  EXPECT_EQ(Gold(), INT_MAX);
}

TEST_F(ShopTest, FlightsEndWithWhoeverStartedThem) {
  StartOnMap(5);
  // Starts a flight on the map before the shop starts its own. Both must arrive: 1,000 + 50 + 300
  // = 1,350.
  WorldMapUI::instance->GoldSetting(50);
  DialogManager::Instance->Open(DialogIds::ShopPopup);
  Play("wait 0.4\ntap ShopPopup/Pack1\nwait 2\nback\nwait 0.5\nexpect labels has 1,350");
  EXPECT_THAT(Popups(), IsEmpty());

  // A shop that is hidden in mid-flight opens unstuck.
  OpenShop();
  Play("tap ShopPopup/Pack1");
  // Closes the shop before its flight has ended, without waiting for it.
  DialogManager::Instance->CloseAll();
  OpenShop();
  Play("back\nwait 0.5");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(ShopTest, GoldFliesInAStageToo) {
  StartOnMap(5);
  Play("start " + *Resources::Locate("Data/Stage/1"));
  DialogManager::Instance->Open(DialogIds::ShopPopup);
  // A stage has no map counter for the gold to fly to, yet the label must reach 1,300 and the shop
  // must close afterwards.
  Play("wait 0.5\ntap ShopPopup/Pack1\nwait 2\nexpect labels has 1,300\nback\nwait 0.5");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(ShopTest, TheTwoFreeCoinsShareTheirRewardsButNotTheirCooldowns) {
  StartOnMap(5);
  // The rewards come in one shared row: 30 gold, one booster, 50 gold. The map's coin takes the
  // first and the shop's coin the second.
  Play("tap WorldMap/FreeCoin\nwait 0.5\nexpect labels has +30\ntap TwoButtonPopup/OK");
  WatchVideo();
  Play("wait 5\nexpect gold == 1030\nclock 120");
  OpenShop();
  Play("tap ShopPopup/FreeCoin");
  WatchVideo();
  EXPECT_THAT(Boosters(), ElementsAre(3, 2, 2));

  Reopen();
  // The map's coin was taken a little over two minutes ago, so less than three of its five minutes
  // are left.
  EXPECT_THAT(Labels(), Contains(MatchesRegex("02:[0-9]+")));
  Play("tap WorldMap/FreeCoin\nwait 0.5");
  EXPECT_THAT(Popups(), IsEmpty());

  // Another 180 seconds make the map's coin ready. Backing out of the offer leaves the 50 gold
  // next in the row.
  Play("clock 180\nwait 1.1\ntap WorldMap/FreeCoin\nwait 0.5\nexpect labels has +50\nback\nwait 0.5");
  OpenShop();
  EXPECT_THAT(Labels(), Contains(MatchesRegex("01:[0-9]+")));
  // The first tap is still too early and must bring no video. After 120 more seconds the shop's
  // coin pays the 50 gold: 1,030 + 50 = 1,080.
  Play("tap ShopPopup/FreeCoin\nwait 0.5\nexpect popups lacks VideoPopup\nclock 120\ntap ShopPopup/FreeCoin");
  WatchVideo();
  EXPECT_EQ(Gold(), 1080);
}

TEST_F(ShopTest, RemovingTheAdsLasts) {
  StartOnMap(5);
  // On the map the back key opens the quit popup, and the ad is shown along with it.
  Play("back\nwait 0.5");
  EXPECT_TRUE(RectangleAdShows());
  Play("back\nwait 0.5");
  OpenShop();
  Play("tap ShopPopup/RemoveAds\nexpect labels has Owned");
  EXPECT_TRUE(GameManager::Instance->m_add_displaychk);

  Reopen();
  OpenShop();
  // The first back key closes the shop and the second opens the quit popup, this time without an
  // ad.
  Play("expect labels has Owned\nexpect buttons lacks ShopPopup/RemoveAds\nback\nwait 0.5\nback\nwait 0.5");
  EXPECT_FALSE(RectangleAdShows());
}

TEST_F(ShopTest, TheQuitPopupTakesItsAdAlongHoweverItCloses) {
  StartOnMap(5);
  Play("back\nwait 0.5");
  ASSERT_TRUE(RectangleAdShows());
  // Leaves the map with the quit popup still open, so neither its buttons nor the back key have
  // closed it.
  GameManager::Instance->EnterStage(1);
  Play("wait 1");
  EXPECT_FALSE(RectangleAdShows());
}

TEST_F(ShopTest, TheAdFreePopupRemovesThemToo) {
  StartOnMap(5);
  DialogManager::Instance->Open(DialogIds::AdFreePopup);
  Play("wait 0.5\ntap AdFreePopup/RemoveAds\nback\nwait 0.5");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_EQ(SecurityPrefs::GetInt("addfreechk"), 1);
}

TEST_F(ShopTest, APackageIsGrantedOnce) {
  StartOnMap(5);
  // The panel is built from its template straight under the popups, so no shop has to be open for
  // it.
  Node& panel = Template::Load("UI/Shop/Package").Instantiate(&Engine::Get().root().Child("Popups"));
  Specialitem& package = panel.Require<Specialitem>();
  package.Init(1);
  package.SpecialbuyClick();
  package.SpecialbuyClick();
  // Two clicks, but one grant: 1,500 gold and three of each booster on top of the two at the
  // start.
  Play("expect labels has Owned");
  EXPECT_EQ(Gold(), kStartingGold + 1500);
  EXPECT_THAT(Boosters(), ElementsAre(5, 5, 5));
}

}  // namespace
}  // namespace velmorra
