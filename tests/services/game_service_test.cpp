/*
 * Covers signing in to the game service, saving progress to it and loading it back. A request made
 * while signed out waits for its sign-in; once signed in, it opens the saved game, moves the data
 * and ends in a localized notice. The tests steer the fake service with its signedIn, opens and
 * transfers switches and read the notices, the stored preferences and the saved text. The numbers
 * passed to Notice are ids in the text table.
 */
#include "core/save/security_prefs.h"
#include "core/tables/table_data_manager.h"
#include "services/ads/ad_manager.h"
#include "services/game_service/gpgs_manager.h"
#include "services/services_fixture.h"

namespace velmorra {
namespace {

using enum GPGS_Manager::SaveGameType;

class GameServiceTest : public ServicesTest {
 protected:
  static GPGS_Manager& service() { return *GPGS_Manager::Instance; }

  static void Ask(GPGS_Manager::SaveGameType type) {
    service().OpenSavedGame("rf_sd", type, true, LoadingType::Circle);
  }

  /// The notices that end a save or a load while signed in.
  Calls Transfer(GPGS_Manager::SaveGameType type) {
    // Signing in directly skips the sign-in step. The loading screen has to be gone at the end,
    // whether the transfer worked or not.
    fakes->games.signedIn = true;
    Ask(type);
    EXPECT_FALSE(Loading::Instance->m_isShow);
    return std::exchange(fakes->above.notices, {});
  }

  static Calls Notice(int text, const std::string& code = "") { return {Localized(text) + code}; }

  // The stars go into the total, the stage's record and the best star count, so a load has to put
  // all of them right. The score of 5000 is there to show what a load does not bring back.
  void Clear(int stage, int stars) {
    above.cleared = stage;
    progress().Set(&GameData::CurrentStage, stage);
    progress().Set(&GameData::MyStar, progress().MyStar + stars);
    progress().SSD_Save(stage, {.BestScore = 5000, .BestStartCnt = stars});
    progress().SetBestStarCount(stage, stars);
  }
};

TEST_F(GameServiceTest, ASignInOpensTheScreenThatWasAskedFor) {
  GameManager::Instance->m_LeadBoardloginchk = true;
  service().LoginGPGS();
  fakes->games.FinishSignIn(false);
  // A failed sign-in must drop the wish too. If it stayed, the next successful one would open the
  // leaderboard along with the achievements.
  EXPECT_FALSE(GameManager::Instance->m_LeadBoardloginchk);
  EXPECT_FALSE(progress().LoginChk);

  GameManager::Instance->m_Achivementloginchk = true;
  service().LoginGPGS();
  fakes->games.FinishSignIn(true);
  EXPECT_THAT(fakes->games.calls, ElementsAre("achievements"));
  EXPECT_THAT(fakes->above.calls, ElementsAre("RefreshGameCenter"));
  EXPECT_THAT(fakes->analytics.events, ElementsAre("login player-1"));
  EXPECT_TRUE(progress().LoginChk);
  EXPECT_EQ(SecurityPrefs::GetInt("Login"), 1);
}

TEST_F(GameServiceTest, ASaveWhileSignedOutRunsOnlyAfterItsOwnSignIn) {
  Ask(Save);
  fakes->games.FinishSignIn(false);
  // This sign-in was not started by the save. The save was dropped with its own failed sign-in, so
  // nothing may be written now.
  service().LoginGPGS();
  fakes->games.FinishSignIn(true);
  EXPECT_EQ(fakes->games.savedData, "");
  EXPECT_THAT(fakes->above.notices, IsEmpty());

  service().LogoutGPGS();
  Ask(Save);
  fakes->games.FinishSignIn(true);
  EXPECT_THAT(fakes->games.savedData, testing::StartsWith(R"({"BestStartData":"","MyGold":0,)"));
  EXPECT_EQ(fakes->above.notices, Notice(192));
}

TEST_F(GameServiceTest, ALoadBringsBackTheSavedGoldAndStars) {
  Clear(1, 2);
  progress().AddGold(700);
  EXPECT_EQ(Transfer(Save), Notice(192));
  Clear(2, 3);
  Clear(3, 3);
  // Gold is now 50 and three stages are cleared, so each value checked below differs from the
  // saved one.
  progress().AddGold(-650);

  EXPECT_EQ(Transfer(Load), Notice(195));
  EXPECT_EQ(above.cleared, 1);
  EXPECT_THAT(fakes->above.calls, Contains("MyDataSetting"));
  // Starting again reads everything from the store, which proves that the load was written there
  // and not just kept in memory.
  Start();
  EXPECT_EQ(progress().MyGold, 700);
  EXPECT_EQ(progress().MyStar, 2);
  // Stars come back but the score does not: the saved text carries no scores, so BestScore is at
  // its default.
  EXPECT_EQ(progress().SSD_GetData(1), SSD{.BestStartCnt = 2});
  EXPECT_EQ(progress().GetBestStarCount(2) + progress().GetBestStarCount(3), 0);
}

TEST_F(GameServiceTest, EachSaveOutranksTheOnesBefore) {
  int64_t last = 0;
  // This evening, tomorrow morning, and with the clock set back.
  for (const double days : {0.45, 0.4, -30.0}) {
    host.clock = host.clock.AddDays(days);
    Transfer(Save);
    EXPECT_GT(fakes->games.savedGame.playedSeconds,
              std::exchange(last, fakes->games.savedGame.playedSeconds));
  }
}

// The code tells where it broke: 1011 and 1021 for opening, 1012 and 1022 for moving the data,
// with saves first in each pair.
TEST_F(GameServiceTest, FailuresEndInTheirNotices) {
  EXPECT_EQ(Transfer(Load), Notice(196, "1022")) << "nothing is saved yet";
  fakes->games.transfers = false;
  EXPECT_EQ(Transfer(Save), Notice(193, "1012"));
  EXPECT_EQ(Transfer(Load), Notice(196, "1022"));
  fakes->above.openPopups = {DialogIds::ShopPopup};
  // With the shop open, a save that fails while writing stays silent, but one that cannot even
  // open the game still gives its notice.
  EXPECT_THAT(Transfer(Save), IsEmpty());
  fakes->games.opens = false;
  EXPECT_EQ(Transfer(Save), Notice(193, "1011"));
  EXPECT_EQ(Transfer(Load), Notice(196, "1021"));
}

TEST_F(GameServiceTest, ABadTextChangesNothing) {
  progress().AddGold(700);
  // The step lets the new gold reach the store before the snapshot is taken.
  Step();
  const PrefMap stored = host.store.values;
  // The texts range from bytes that are not UTF-8 and cut-off JSON to wrong types, short lists and
  // numbers out of range; 99999999999 does not fit 32 bits. One bad field rejects the whole text,
  // so checks must finish before the first value is written.
  for (const char* text :
       {"\xff\xfe", R"({"MyGold":5)", "null", "[1]", "{}", R"({"gold":5})", R"({"MyGold":"5"})",
        R"({"MyGold":-5})", R"({"MyGold":99999999999})", R"({"MyItemCnt":[1]})", R"({"MyItemCnt":[1,-1,1]})",
        R"({"CashItemCover":[true]})", R"({"BestStartData":"3x1"})", R"({"BestStartData":"39"})",
        R"({"CurrentStage":21})", R"({"CurrentStage":-1})", R"({"FreeRewardnowindex":999})",
        R"({"NowComboIndex":-1})", R"({"NowComboIndex":6})"}) {
    SCOPED_TRACE(text);
    fakes->games.savedData = text;
    EXPECT_EQ(Transfer(Load), Notice(196, "1022"));
    Step();
    EXPECT_EQ(progress().MyGold, 700);
    EXPECT_EQ(host.store.values, stored);
  }
}

TEST_F(GameServiceTest, APartialTextLoadsWithDefaultsForTheRest) {
  AdManager::Instance->Banner_Top_Show();
  fakes->games.savedData = R"({"MyGold":5,"AdsFreeChk":true})";
  EXPECT_EQ(Transfer(Load), Notice(195));
  EXPECT_EQ(SecurityPrefs::GetInt("MyGold"), 5);
  EXPECT_THAT(progress().MyItemCnt, ElementsAre(0, 0, 0));
  // LoginChk is not in the text either, yet it must end up true, because the player is signed in.
  // The loaded AdsFreeChk takes the banner away at once, without a restart.
  EXPECT_TRUE(progress().LoginChk);
  EXPECT_FALSE(fakes->admob.topBannerShown);
}

}  // namespace
}  // namespace velmorra
