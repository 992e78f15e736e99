/*
 * Plays the game's start from the first scene to the map and checks what is shown, stored and
 * reported on the way, then tests the consent panel, the loading overlay and the banner margin by
 * themselves. Device values such as language, pixels and country are set before the launch or call
 * that depends on them. Nodes are found by name below the root and pressed there, so renaming a
 * node in a scene or template breaks these tests.
 */
#include "core/save/security_prefs.h"
#include "core/screens/ads_hight_controller.h"
#include "core/screens/agreement.h"
#include "core/screens/loading.h"
#include "core/screens/ui_main.h"
#include "core/sound/sound_manager.h"
#include "core/tables/table_data_manager.h"
#include "engine/draw/sprite.h"
#include "engine/input/pointer.h"
#include "engine/ui/label.h"
#include "support/core/core_fixture.h"

namespace velmorra {
namespace {

using testing::ElementsAre;
using Language = TableDataManager::Language;

class StartUpTest : public CoreTest {
 protected:
  bool Shows(std::string_view name) { return root().Child(name).IsShown(); }
  void TapOn(std::string_view name) { Tap(root().Child(name)); }

  /// Each filling of the title's bar until the loading ends, in eighths.
  std::vector<float> BarSteps() {
    // A value is added only when it differs from the last one, so frames in which the bar rests do
    // not count. The filling is noted before the loaded check, which keeps the one reached in the
    // final frame. Eighths are exact in binary, so comparing them with != holds.
    const Sprite& bar = root().Child("Progress_bar").Require<Sprite>();
    std::vector<float> steps;
    EXPECT_TRUE(RunUntil([&] {
      if (steps.empty() || steps.back() != bar.fillAmount * 8) steps.push_back(bar.fillAmount * 8);
      return GameManager::Instance->IsLoaded();
    }));
    return steps;
  }
};

TEST_F(StartUpTest, AFirstStartGoesMovieLogosConsentBarAndIntoStageOne) {
  above.language = "de";
  // An odd width shows the rounding: 1081 * 16 / 9 is 1921.8, and the height requested below is
  // 1921, so the fraction is dropped.
  host.display.pixels = {1081, 2400};
  Launch("Intro");
  // The waits add up: the movie has been opened by 1.9 s, Publisher shows at 2.8 s and Studio at
  // 3.8 s, and at 4.3 s the consent can be pressed.
  RunFor(1.9);
  EXPECT_THAT(host.openedMovies, ElementsAre("play.mp4"));
  EXPECT_EQ(engine->sceneName(), "Intro");
  RunFor(0.9);
  EXPECT_EQ(host.requestedResolution, Vec2(1081, 1921));
  EXPECT_TRUE(Shows("Publisher") && !Shows("Studio"));
  RunFor(1);
  EXPECT_TRUE(!Shows("Publisher") && Shows("Studio") && !Shows("Consent"));
  RunFor(0.5);
  EXPECT_EQ(root().Child("Agree/Text").Require<Label>().Text(), "Zustimmen");

  TapOn("Terms");
  TapOn("Privacy");
  EXPECT_THAT(host.openedLinks,
              ElementsAre(Settings::Current().links.termsOfService, Settings::Current().links.privacyPolicy));
  TapOn("Disagree");
  RunFor(5);
  EXPECT_TRUE(Shows("Consent"));
  // The default of -1 tells a stored refusal, 0, from nothing having been stored.
  EXPECT_EQ(Prefs::Get().GetInt("agreedprivacy", -1), 0);

  TapOn("Agree");
  Step();
  ASSERT_EQ(engine->sceneName(), "Threematch");
  EXPECT_THAT(BarSteps(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  RunFor(0.1);
  EXPECT_THAT(TakeCalls(), ElementsAre("banners", "start UI_ThreeMatch", "now playing 0", "start 1"));
  EXPECT_EQ(SoundManager::Instance->curBGM->Clip->name, "intro_bgm");

  // With the consent stored, a second start needs no presses and ends on the map. The instance is
  // tested first because it can be null until its scene is up.
  Launch("logo");
  ASSERT_TRUE(RunUntil([] { return GameManager::Instance && GameManager::Instance->IsLoaded(); }, 3));
  EXPECT_EQ(GameManager::Instance->GetGameState(), GAMESTATE::WorldMap);
}

TEST_F(StartUpTest, FromTheEditorTheBarAdvancesSevenTimes) {
  prepareScene = [](Node& scene) { scene.GetInChildren<GameManager>()->isPlayFromEditor = true; };
  Launch("Threematch");
  // Loading ends here with the bar at 7/8, where an ordinary start reaches 8/8.
  EXPECT_EQ(BarSteps().back(), 7);
}

TEST_F(StartUpTest, TheFirstStartsLanguageStays) {
  for (const auto& [device, language] :
       {std::pair{"zh_TW", Language::ZH_TW}, {"ko", Language::KO}, {"es", Language::EN}}) {
    // Without this the language stored for the previous device would decide, and the first boot
    // would not be a first start.
    SecurityPrefs::DeleteAll();
    // The second boot reports French, yet the language of the first must stay. A device in Spanish
    // gets English.
    for (const char* code : {device, "fr"}) {
      above.language = code;
      Boot();
      EXPECT_EQ(TableDataManager::Instance->currentLanguage, language) << device;
    }
  }
}

TEST_F(StartUpTest, AWideScreenGetsTheWideTitle) {
  // The sides are in the ratio 0.5625 for the first screen and 0.75 for the second, which lowers
  // the title by 45.
  for (const auto& [pixels, drop] : {std::pair{Vec2(1080, 1920), 0}, {Vec2(1536, 2048), -45}}) {
    host.display.pixels = pixels;
    Launch("Threematch");
    EXPECT_EQ(root().Child("Title_BG").localPosition.y, drop);
  }
}

TEST_F(StartUpTest, KnowsTheCountriesUnderEuropeanRules) {
  for (const auto& [country, inside] : {std::pair{"DEU", true}, {"HU", true}, {"USA", false}, {"", false}}) {
    above.country = country;
    EXPECT_EQ(UI_Main::CheckGDPR(), inside) << country;
  }
}

TEST_F(StartUpTest, TheTwoBoxConsentNeedsBothBoxesOnce) {
  Boot();
  Agreement& panel =
      Template::Load("UI/Start/Agreement").Instantiate(&root().Child("CoreCanvas")).Require<Agreement>();
  int completions = 0;
  panel.Init([&] { ++completions; });
  // Each press on a box flips it: privacy on, refused with one box, service on, privacy off again,
  // refused again. One more press on privacy then completes the panel.
  for (const char* name : {"AgreePrivacy", "Continue", "AgreeService", "AgreePrivacy", "Continue"})
    TapOn(name);
  EXPECT_EQ(completions, 0);
  TapOn("AgreePrivacy");
  TapOn("Continue");
  EXPECT_EQ(completions, 1);

  // Once consent has been given, Init calls back at once and leaves the panel hidden.
  panel.Init([&] { ++completions; });
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(panel.node().IsShown());
}

TEST_F(StartUpTest, TheLoadingOverlayShowsOneIndicatorAndSwallowsPresses) {
  Boot();
  Loading::Instance->SetShow(true, LoadingType::Icon);
  EXPECT_TRUE(Shows("Overlay/Icon") && !Shows("Overlay/Circle"));
  EXPECT_TRUE(Collider::At({5, 5}));
  Loading::Instance->SetShow(false);
  EXPECT_FALSE(Collider::At({5, 5}));
}

TEST_F(StartUpTest, LayoutsMakeRoomForTheBannerUntilAdsAreRemoved) {
  GameManager& game = Boot();
  const Node& bar = Spawn(R"({"AdsHightController": {}})");
  EXPECT_EQ(bar.localPosition.y, -90);
  game.GameData.AdsFreeChk = true;
  // The bar was placed with the banner's margin, so the refresh has to move a layout that already
  // exists, by 37 units.
  AdsHightController::RefreshAll();
  EXPECT_EQ(bar.localPosition.y, -53);
}

}  // namespace
}  // namespace velmorra
