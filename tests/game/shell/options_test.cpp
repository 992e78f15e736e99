/*
 * Covers the options popup, the switches in the bottom bar, cloud saves, and the links and popups
 * that lead out of the game. Most tests change something by tapping, reopen the game, and then
 * compare the screen or the progress with what should have been stored. Links are not followed but
 * collected in a list, which the tests compare word for word.
 */
#include <fmt/core.h>

#include "core/save/security_prefs.h"
#include "engine/draw/sprite.h"
#include "shell/map/menu_manager.h"
#include "shell/popups/dialog_manager.h"
#include "shell/shortcuts.h"
#include "support/game/map_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OptionsTest : public MapTest {
 protected:
  OptionsTest() { StartOnMap(12); }
  void OpenOptions() { Play("tap WorldMap/Options\nwait 0.5"); }
  static std::string PictureOf(std::string_view owner, std::string_view option) {
    return Engine::Get().root().Child(fmt::format("{}/{}", owner, option)).Require<Sprite>().picture->name;
  }
  /// Whether the switch is struck through; a switch that is off is grey too.
  static bool ShowsOff(std::string_view owner, std::string_view option) {
    const bool off = Engine::Get().root().Child(fmt::format("{}/{}/Off", owner, option)).IsShown();
    // Both signs of a switch that is off must agree, so each use of this helper also checks the
    // picture. The text after the check tells which switch failed.
    EXPECT_EQ(off, PictureOf(owner, option) == "ui/round_grey") << owner << "/" << option;
    return off;
  }
};

TEST_F(OptionsTest, BothSetsOfSwitchesShowWhatIsStored) {
  // Every switch starts on. It is turned off in the bottom bar, found off in the popup after a
  // reopening, turned on there, and found on in the bar again.
  for (const auto& [option, key] :
       {std::pair{"Music", "isBGM"}, {"Sound", "isEffect"}, {"Notifications", "notification"}}) {
    Play(fmt::format("tap WorldMap/Menu\nwait 0.5\ntap WorldMap/{}", option));
    EXPECT_TRUE(ShowsOff("BottomBar", option));

    Reopen();
    // The fallback is 1, so a key that was not stored at all would fail here.
    EXPECT_EQ(SecurityPrefs::GetInt(key, 1), 0);
    OpenOptions();
    EXPECT_TRUE(ShowsOff("OptionPopup", option));
    Play(fmt::format("tap OptionPopup/{}\nback\nwait 0.5\ntap WorldMap/Menu\nwait 0.5", option));
    EXPECT_FALSE(ShowsOff("BottomBar", option));
    EXPECT_EQ(PictureOf("BottomBar", option), "ui/round_blue");
    EXPECT_EQ(SecurityPrefs::GetInt(key), 1);
    // The menu button opens and closes the bar in turn. It must be closed here, because the next
    // round starts by opening it.
    Play("tap WorldMap/Menu\nwait 0.5");
  }
}

TEST_F(OptionsTest, EachLanguageIsChosenAndKept) {
  const std::pair<std::string, std::string> howToPlay[] = {
      {"KO", "게임 방법"},  {"JA", "遊び方"},    {"ZH_TW", "遊戲說明"},   {"ZH_CN", "游戏说明"},
      {"RU", "Как играть"}, {"DE", "Anleitung"}, {"FR", "Comment jouer"}, {"EN", "How to Play"}};
  for (const auto& [language, text] : howToPlay) {
    OpenOptions();
    Play("tap OptionPopup/Language\nwait 0.5\ntap LanguagePopup/" + language);
    // The text must change at once, without a reopening; the same check further down shows that
    // the choice was also saved.
    EXPECT_THAT(Labels(), Contains(text));

    Reopen();
    // The count is compared with a bool: one such button in Korean and none in the other
    // languages.
    EXPECT_EQ(std::ranges::count(Buttons(), "WorldMap/MoreGames"), language == "KO");
    OpenOptions();
    EXPECT_THAT(Labels(), Contains(text));
    Play("back\nwait 0.5");
  }
}

TEST_F(OptionsTest, TheLeaderboardSignsInFirstAndSigningOutLasts) {
  // SignOut is missing until the tap on Leaderboards has signed the player in. The later tap on it
  // succeeds only because it has appeared by then.
  Play(R"(tap WorldMap/GameCenter
          wait 0.5
          expect buttons lacks GameCenterPopup/SignOut
          tap GameCenterPopup/Leaderboards
          wait 2
          expect popups has LeaderboardsPopup
          back
          wait 0.5
          tap GameCenterPopup/Achievements
          wait 1
          expect popups has AchievementsPopup
          back
          wait 0.5
          tap GameCenterPopup/SignOut)");
  // Being signed out must itself be kept, or the reopened popup would offer SignOut again.
  Reopen();
  Play("tap WorldMap/GameCenter\nwait 0.5\nexpect buttons lacks GameCenterPopup/SignOut");
}

TEST_F(OptionsTest, ACloudLoadBringsBackWhatWasSaved) {
  OpenOptions();
  Play("tap OptionPopup/CloudSave\nwait 0.5\ntap NoticePopup/OK\nwait 4");
  EXPECT_THAT(Labels(), Contains(Localized(192)));

  // The box of stage 10 is the next one here; the loaded gold must not gain it a second time.
  StartOnMap(9, [] { SecurityPrefs::SetInt("MyGold", 7); });
  OpenOptions();
  Play("tap OptionPopup/CloudLoad\nwait 0.5\ntap NoticePopup/OK\nwait 4\nback\nwait 0.5\nback\nwait 0.5");
  // Both values come from the cloud and not from the game running now: stage 13 follows the 12
  // cleared when it was saved, and the 7 gold have given way to 1,000.
  Play("expect buttons has WorldMap/Stage13\nexpect labels has 1,000");
  Reopen();
  EXPECT_EQ(Gold(), kStartingGold);
}

TEST_F(OptionsTest, ACloudLoadBringsItsSwitchesAtOnce) {
  OpenOptions();
  // The save holds Sound off and Music on. The taps after it turn both round, so that the load has
  // two switches to bring back.
  Play(
      "tap OptionPopup/Sound\ntap OptionPopup/CloudSave\nwait 0.5\ntap NoticePopup/OK\nwait 2\nback\nwait "
      "0.5");
  Play("tap OptionPopup/Sound\ntap OptionPopup/Music");
  Play("tap OptionPopup/CloudLoad\nwait 0.5\ntap NoticePopup/OK\nwait 2");
  EXPECT_TRUE(ShowsOff("OptionPopup", "Sound"));
  EXPECT_FALSE(ShowsOff("OptionPopup", "Music"));
  // The stored switch is not enough; the music itself must be playing again, with no reopening in
  // between.
  EXPECT_TRUE(SoundManager::Instance->isBGMPlaying);
}

TEST_F(OptionsTest, LinksAreEscaped) {
  OpenOptions();
  Play("tap OptionPopup/Support");
  // Each argument holds something that would break a link: a colon, slashes and a question mark, a
  // space, a plus sign, nothing at all, an ampersand, and a letter outside ASCII. The last becomes
  // its two UTF-8 bytes, %C3%A9, while the hyphens of the mail's body stay as they are. An empty
  // value keeps its name in the link.
  MenuManager::ShareToFacebook("https://a.b/?c", "d e", "f+g", "", "&", "é");
  EXPECT_THAT(
      List("links"),
      ElementsAre("mailto:support@example.org?subject=%E2%98%85Tarnwick%E2%98%85%20Support%20Mail&body=" +
                      std::string(37, '-') + "%0A",
                  "https://example.org/share?app_id=&link=https%3A%2F%2Fa.b%2F%3Fc&name=d%20e"
                  "&caption=f%2Bg&description=&picture=%26&redirect_uri=%C3%A9"));
}

TEST_F(OptionsTest, TheLinkToMyDataIsFetchedAndThenOpened) {
  OpenOptions();
  // The address is not there at once; the wait gives the fetch time to finish before the list of
  // links is read.
  Play("tap OptionPopup/MyData\nwait 2");
  EXPECT_THAT(List("links"), ElementsAre("https://example.org/velmorra/privacy"));
}

TEST_F(OptionsTest, RatingAndSharingAreRemembered) {
  DialogManager::Instance->Open(DialogIds::RatePopup);
  Play("wait 0.5\ntap RatePopup/Rate\nwait 0.5");
  DialogManager::Instance->Open(DialogIds::SharePopup);
  // Sharing pays 1,000 gold on top of the 1,000 at the start.
  Play("wait 0.5\ntap SharePopup/Share\nwait 2\nexpect labels has 2,000");
  EXPECT_THAT(Popups(), IsEmpty());
  EXPECT_THAT(List("links"),
              ElementsAre("https://example.org/velmorra/store", "https://example.org/velmorra"));

  // Both answers must be in the save, not only in the progress held in memory.
  Reopen();
  EXPECT_TRUE(Progress().RateRecodeChk);
  EXPECT_EQ(Progress().RateStageIndex, -1);
  EXPECT_TRUE(Progress().sharechk);
}

}  // namespace
}  // namespace velmorra
