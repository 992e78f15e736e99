/*
 * Checks the stack of popups over the map and in a stage: which one takes taps and the back key,
 * how deep each lies, and what happens when one is closed or opened during a closing animation.
 * Popups are opened by taps or straight through the DialogManager. A closing popup stays on the
 * stack until its animation ends, so the waits between the steps decide what a test sees. The
 * later tests look at what popups show: button texts, prize pictures, and whether every text fits.
 */
#include "engine/data/resources.h"
#include "engine/draw/layer.h"
#include "engine/draw/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/survey.h"
#include "shell/map/world_map_ui.h"
#include "shell/popups/dialog_manager.h"
#include "shell/popups/message_popups.h"
#include "shell/popups/pop_ani.h"
#include "shell/rewards/free_coin.h"
#include "shell/shortcuts.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class PopupTest : public MapTest {
 protected:
  PopupTest() { StartOnMap(5); }
  static DialogManager& Dialogs() { return *DialogManager::Instance; }
  // The dim lies just under the top popup. Its depth tells which popup it belongs to: 9 for the
  // first on the stack, 19 for the second.
  static int DimDepth() { return Engine::Get().root().Child("PopupDim").Require<Layer>().depth; }
};

TEST_F(PopupTest, TheBackKeyUnstacksFromTheTopAndThenAsksToQuit) {
  Play("tap WorldMap/Options\nwait 0.5\ntap OptionPopup/Language\nwait 0.5");
  EXPECT_THAT(Popups(), ElementsAre("OptionPopup", "LanguagePopup"));
  // Only the top popup offers buttons; those of the options popup below it cannot be reached.
  EXPECT_THAT(Buttons(), Each(StartsWith("LanguagePopup/")));
  EXPECT_EQ(DimDepth(), 19);

  Play("back\nwait 0.5");
  EXPECT_THAT(Buttons(), Each(StartsWith("OptionPopup/")));
  EXPECT_EQ(DimDepth(), 9);

  // On the bare map the back key asks whether to quit, and pressed again it takes the question
  // back. Only the Quit button ends the game.
  Play(R"(back
          wait 0.5
          expect buttons has WorldMap/Stage6
          back
          wait 0.5
          expect popups has GameQuitPopup
          back
          wait 0.5
          expect popups lacks GameQuitPopup
          back
          wait 0.5
          tap GameQuitPopup/Quit
          wait 0.1)");
  EXPECT_FALSE(driver.IsRunning());
}

TEST_F(PopupTest, ReopeningMovesToTheTopAndDepthsStartAgainOnAnEmptyStack) {
  for (const auto id : {DialogIds::ShopPopup, DialogIds::OptionPopup, DialogIds::ShopPopup})
    Dialogs().Open(id);
  EXPECT_THAT(Popups(), ElementsAre("OptionPopup", "ShopPopup"));
  BaseDialog& shop = *Dialogs().GetDialog(DialogIds::ShopPopup);
  // Depths grow by 10 with each opening and are not given back when a popup moves up: the list
  // lies at 11 in the first opening, so in the third it lies at 11 + 2 * 10 = 31, although two
  // popups are open.
  EXPECT_EQ(shop.Child<Layer>("List").depth, 31);

  Dialogs().CloseAll();
  // End names no popup. Opening it gives null and leaves the stack empty.
  EXPECT_EQ(Dialogs().Open<BaseDialog>(DialogIds::End), nullptr);
  EXPECT_THAT(Popups(), IsEmpty());
  Dialogs().Open(DialogIds::ShopPopup);
  // The reference from before CloseAll still serves, because the popup is kept and opened again.
  EXPECT_EQ(shop.Child<Layer>("List").depth, 11);
}

TEST_F(PopupTest, AClosingPopupTakesNoPressAndNoBackKey) {
  Play("tap WorldMap/Options\nwait 0.5");
  int accepted = 0, declined = 0, closed = 0;
  OfferVideoReward(
      1, "gold_01", [&] { ++accepted; }, [&] { ++declined; });
  // Set after the offer, since the offer is what opens the popup.
  Dialogs().GetDialog(DialogIds::TwoButtonPopup)->CloseCall = [&] { ++closed; };
  // No wait follows the tap, so the popup is still closing: it is on the stack, but no button can
  // be pressed.
  Play("wait 0.5\ntap TwoButtonPopup/OK\nexpect popups has TwoButtonPopup");
  EXPECT_THAT(Buttons(), IsEmpty());

  // This press falls into the closing and must be lost. If it counted, it would decline the offer
  // or close the options below.
  Play("back\nwait 0.5");
  EXPECT_THAT(Popups(), ElementsAre("OptionPopup"));
  EXPECT_THAT((std::array{accepted, declined, closed}), ElementsAre(1, 0, 1));
}

TEST_F(PopupTest, ASecondCloseDuringTheAnimationClosesOnceAtItsEndAndPlacesTheDimAgain) {
  Play("tap WorldMap/Options\nwait 0.5\ntap OptionPopup/Language\nwait 0.5");
  BaseDialog& language = *Dialogs().GetDialog(DialogIds::LanguagePopup);
  Node& dim = Engine::Get().root().Child("PopupDim");
  int closed = 0;
  bool hiddenBeforeTheSecond = false;
  language.CloseCall = [&] { ++closed; };
  language.Close();
  // Whatever moves the dim after the first close has hidden the popup is undone by the second.
  language.node().Require<IPopAni>().EndAniCall.Add(this, [&] {
    // Shows that the popup was already hidden when the first close reached its end. The dim is
    // then hidden on purpose, so that only the second close can bring it back.
    hiddenBeforeTheSecond = !language.node().IsActive();
    dim.Hide();
  });
  Play("wait 0.1");
  // A tenth of a second into the animation; both popups are still on the stack.
  language.Close();
  EXPECT_THAT(Popups(), ElementsAre("OptionPopup", "LanguagePopup"));

  Play("wait 1");
  EXPECT_THAT(Popups(), ElementsAre("OptionPopup"));
  EXPECT_TRUE(hiddenBeforeTheSecond);
  // Two calls of Close, but one report to whoever waits for the popup to be gone.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(dim.IsShown());
  // The dim is back under the options popup, now the only one open.
  EXPECT_EQ(DimDepth(), 9);
  Play("back\nwait 0.5");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupTest, APopupOpenedWhileItClosesStays) {
  // The answer to the first notice opens the same popup again while it is still closing. The end
  // of that closing must not take the second notice away.
  OpenNotice("first", [] { OpenNotice("second"); });
  Play("wait 0.5\ntap NoticePopup/OK\nwait 1");
  EXPECT_THAT(Labels(), Contains("second"));
  Play("tap NoticePopup/OK\nwait 1");
  EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(PopupTest, ComingBackPausesAStageButNotTheMap) {
  Play("pause\nresume\nwait 0.5");
  EXPECT_THAT(Popups(), IsEmpty());
  Play("start " + *Resources::Locate("Data/Stage/1"));
  Play("pause\nresume\nwait 0.5");
  EXPECT_THAT(Popups(), ElementsAre("PausePopup"));
}

TEST_F(PopupTest, ButtonTextsHoldForOneOpening) {
  OneButtonPopup::OKButtonTextIdx = 358;
  TwoButtonPopup::CloseButtonTextIdx = 360;
  // The texts chosen beforehand hold for the first offer only. The second one, opened with nothing
  // set, falls back to texts 10 and 359.
  for (const auto& [ok, cancel] : {std::pair{358, 360}, {10, 359}}) {
    OfferVideoReward(0, "item_01", nullptr);
    Play("wait 0.5");
    EXPECT_THAT(Labels(), testing::IsSupersetOf(Texts{Localized(ok), Localized(cancel), "+0"}));
  }
}

TEST_F(PopupTest, APrizeIsFoundInEitherAtlasWhicheverCameBefore) {
  // The widths tell the pictures apart. Items and gold take turns, and the unknown name, which
  // must give an empty picture, stands before a known one, so nothing left over from the round
  // before can pass.
  for (const auto& [name, width] :
       {std::pair{"item_01", 170}, {"gold_03", 115}, {"no_such", 0}, {"item_02", 115}}) {
    OfferVideoReward(1, name, nullptr);
    EXPECT_EQ(Dialogs().GetDialog(DialogIds::TwoButtonPopup)->Child<Sprite>("Image").Size().x, width) << name;
  }
}

TEST_F(PopupTest, TheAdFreePopupEndsOnlyAStageThatWasGivenUp) {
  Play("start " + *Resources::Locate("Data/Stage/1"));
  // The round with false must come first, because it leaves the stage running for the round with
  // true, which ends it.
  for (const bool givenUp : {false, true}) {
    GameManager::Instance->playquitchk = givenUp;
    Dialogs().Open(DialogIds::AdFreePopup);
    Play("wait 0.5\nback\nwait 0.5");
    EXPECT_EQ(Text("screen"), givenUp ? "WorldMap" : "ThreeMatch");
  }
}

TEST_F(PopupTest, EveryTextFitsInEveryLanguage) {
  using enum DialogIds;
  using enum TableDataManager::Language;
  for (const auto language : {KO, EN, JA, ZH_TW, ZH_CN, RU, DE, FR}) {
    Tables().SetCurrentLanguage(language);
    // Whether this button is there depends on the language, so it is set anew after each change.
    WorldMapUI::instance->SetMoreGameButton();
    for (const DialogIds id :
         {GameQuitPopup, AdFreePopup, GameCenterPopup, ShopPopup, OptionPopup, SpecialGiftPopup,
          LanguagePopup, DailyGiftPopup, RatePopup, SharePopup, TermsOfServicePopup, PrivacyPolicyPopup}) {
      // Each popup is measured alone, so that the labels of the one before do not count: 8
      // languages with 12 popups each make 96 openings.
      Dialogs().CloseAll();
      Dialogs().Open(id);
      Play("wait 0.4");
      for (const Label* label : LabelsOnScreen()) EXPECT_EQ(label->Flaw(), "") << label->Text();
    }
  }
}

}  // namespace
}  // namespace velmorra
