#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "core/game_manager.h"
#include "core/save/security_prefs.h"
#include "core/tables/table_data_manager.h"
#include "desktop/stand_ins/ads/tip_card.h"
#include "desktop/stand_ins/analytics_file.h"
#include "engine/data/resources.h"
#include "engine/ui/label.h"
#include "engine/ui/survey.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/game_service/gpgs_manager.h"
#include "services/native_brige.h"
#include "services/sdk/player_file.h"
#include "services/social/facebook_manager.h"
#include "support/game/game_fixture.h"

namespace velmorra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr RewardVideoPlace kPlace = RewardVideoPlace::WorldMap_TopRight;

class StandInsTest : public GameTest {
 protected:
  /// Boots to the map, with these members for the setting `standIns`.
  void Boot(const std::string& modes = "") {
    // The modes go in as raw JSON members, so several need commas between them. An empty string
    // leaves the object empty and sets no mode.
    UseSettings(R"({"services": {"standIns": {)" + modes + "}}}");
    Launch([] { SecurityPrefs::SetInt("GamePalyFirst", 0); });
    Play("boot \n wait 1");
  }

  bool ShowVideo() {
    const bool started = AdManager::Instance->ShowRewardedVideo(kPlace);
    // Setting the callback after the start is early enough, because the reward comes once the
    // video has been watched.
    AdManager::AdsRewardResult = [this] { ++paid; };
    return started;
  }

  void SignIn() {
    GPGS_Manager::Instance->LoginGPGS();
    Play("wait 0.5");
  }

  void Transfer(GPGS_Manager::SaveGameType type) {
    GPGS_Manager::Instance->OpenSavedGame("rf_sd", type, true, LoadingType::Circle);
    Play("wait 1");
  }

  int paid = 0;
};

TEST_F(StandInsTest, EachNetworkPaysAWatchedVideoAndNotASkippedOne) {
  // The networks are asked in turn. Emptying the first hands the video to the second, and emptying
  // both hands it to the third.
  const std::pair<std::string, std::string> networks[] = {
      {"AdMob_Manager", ""},
      {"FANManager", R"("AdMobVideo": "Empty")"},
      {"VideoAds_Manager", R"("AdMobVideo": "Empty", "AudienceVideo": "Empty")"}};
  for (const auto& [adapter, modes] : networks) {
    SCOPED_TRACE(adapter);
    // The fixture lives through the whole loop, so the count of the network before must be
    // cleared.
    paid = 0;
    Boot(modes);
    const Texts popups = Popups();

    // Both ways out must bring back the popups from before the video. That neither pays is seen
    // further down, where `paid` is still 0.
    for (const char* skip : {"tap VideoPopup/Skip", "back"}) {
      ASSERT_TRUE(ShowVideo());
      Play("wait 1");
      EXPECT_THAT(Buttons(), ElementsAre("VideoPopup/Skip"));
      Play(skip + std::string("\n wait 1"));
      EXPECT_EQ(Popups(), popups);
    }

    // The skipped videos have logged the same text, so the old lines must go before the check.
    logLines.clear();
    ASSERT_TRUE(ShowVideo());
    EXPECT_THAT(logLines, Contains(testing::HasSubstr("Ad_Show " + adapter)));
    // At 4.9 the video is still running, with the game paused and nothing paid. The next 3 see it
    // end, with exactly one payment.
    Play("wait 4.9");
    EXPECT_TRUE(driver.engine().IsPaused());
    EXPECT_EQ(paid, 0);
    Play("wait 3");
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(driver.engine().IsPaused());
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Popups(), popups);
  }
}

TEST_F(StandInsTest, VideosCanBeLateOrBreakOff) {
  // With the other two networks empty, the late one alone decides when a video is ready.
  Boot(R"("AdMobVideo": "Empty", "AudienceVideo": "Late", "ThirdVideo": "Empty")");
  EXPECT_FALSE(AdManager::Instance->IsAdRewardedReady(kPlace));
  Play("wait 8");
  EXPECT_TRUE(AdManager::Instance->IsAdRewardedReady(kPlace));

  Boot(R"("AdMobVideo": "Fails")");
  ASSERT_TRUE(ShowVideo());
  Play("wait 6");
  EXPECT_EQ(paid, 0);
  // A video that broke off pays nothing, but it must not block the next one.
  EXPECT_TRUE(ShowVideo());
}

TEST_F(StandInsTest, AnInterstitialClosesByItselfAndIsReplaced) {
  Boot();
  // The second round shows that another one was loaded after the first had closed.
  for (int round = 0; round < 2; ++round) {
    AdManager::Instance->ShowInterstitial();
    EXPECT_THAT(Popups(), Contains("InterstitialPopup"));
    Play("settle \n wait 0.1");
    EXPECT_THAT(Popups(), Not(Contains("InterstitialPopup")));
  }
}

TEST_F(StandInsTest, TheGameServiceRemembersThePlayer) {
  Boot();
  SignIn();
  GameManager::Instance->GPGS_AchivenmentCompare(GameManager::kStarSeries, 10);
  Play("wait 0.5 \n expect labels has Achievement unlocked!");
  GPGS_Manager::Instance->ReportScore("best_score", 12'400);
  // A lower score must not replace the best one: 12,400 is what the leaderboard shows after the
  // next boot.
  GPGS_Manager::Instance->ReportScore("best_score", 900);
  const std::string device = Native_Brige::GetUUID();

  // There is no SignIn after this boot; the achievement and the score come from what the run
  // before has kept.
  Boot();
  EXPECT_EQ(Native_Brige::GetUUID(), device);
  GPGS_Manager::Instance->ShowAchievementsUI();
  Play("wait 0.5 \n expect labels has 1 / 29 \n back");
  GPGS_Manager::Instance->ShowLeaderboardUI();
  Play("wait 0.5 \n expect labels has 12,400 \n tap LeaderboardsPopup/Close");
  EXPECT_EQ(Time::scale, 1);

  // Signing out first keeps the remembered player from hiding the sign-in that fails.
  GPGS_Manager::Instance->LogoutGPGS();
  Boot(R"("SignIn": "Fails")");
  SignIn();
  EXPECT_FALSE(GameManager::Instance->GameData.LoginChk);
}

TEST_F(StandInsTest, TheSavedGameOutlastsARunAndAFailedSave) {
  Boot();
  GameManager::Instance->GameData.AddGold(700);
  const int64_t saved = Gold();
  Transfer(GPGS_Manager::SaveGameType::Save);

  // This save does not go through, so the 50 gold stays on the device alone. The last boot
  // therefore finds saved + 50, and loading takes it back to `saved`.
  Boot(R"("SavedGame": "Empty")");
  GameManager::Instance->GameData.AddGold(50);
  Transfer(GPGS_Manager::SaveGameType::Save);

  Boot();
  EXPECT_EQ(Gold(), saved + 50);
  Transfer(GPGS_Manager::SaveGameType::Load);
  EXPECT_EQ(Gold(), saved);
}

TEST_F(StandInsTest, SharingOpensTheLinkAndPays) {
  for (const auto& [mode, gold] : {std::pair{"Fails", 0}, {"Empty", 0}, {"Works", 1000}}) {
    Boot(fmt::format(R"("Sharing": "{}")", mode));
    const int64_t before = Gold();
    FaceBook_Manager::Instance->ShareLink();
    Play("wait 1");
    EXPECT_EQ(Gold() - before, gold) << mode;
    EXPECT_EQ(Time::scale, 1);
  }
  // After three rounds the link is in the list once; the last round is the one that works and
  // pays.
  EXPECT_THAT(driver.host().openedLinks, ElementsAre("https://example.org/velmorra"));
}

TEST_F(StandInsTest, TheAnalyticsFileKeepsTheNewestWholeLines) {
  Boot();
  constexpr int kEvents = 2000;
  for (int score = 1; score <= kEvents; ++score) FirebaseManager::Instance->LogEvent_Score(7, score);

  const std::string path = PlayerFile(AnalyticsFile::kName);
  EXPECT_LE(std::filesystem::file_size(path), AnalyticsFile::kMostBytes);
  std::ifstream file(path);
  std::vector<nlohmann::json> events;
  // A line that had been cut in the middle would make the parser throw, so reading the file
  // through proves that the lines are whole.
  for (std::string line; std::getline(file, line);) events.push_back(nlohmann::json::parse(line));
  // Trimming may drop old events, but it has to leave a good part of them.
  ASSERT_GT(events.size(), 1000u);
  EXPECT_EQ(events.back()["values"], nlohmann::json::array({"stage7", "2000"}));
  // One score writes more than one line: the last holds the stage and score as texts, the one
  // before it the score as a number.
  EXPECT_EQ(events[events.size() - 2]["value"], kEvents);
}

TEST_F(StandInsTest, EveryCardIsLegibleInEveryLanguage) {
  Boot();
  SignIn();
  AdManager::Instance->ShowInterstitial();
  // These calls put the cards on the canvas before the languages are tried, as the loop below
  // visits just the children that are there.
  ShowVideo();
  Play("wait 6");
  GPGS_Manager::Instance->ReportProgress("score_8", 100);
  AdManager::Instance->Banner_Top_Show();
  AdManager::Instance->Banner_Bottom_Show();
  Node& canvas = driver.engine().root().Child("StandInCanvas");
  const auto expectLegible = [](const Node& card) {
    for (const Label* label : card.GetAllInChildren<Label>())
      EXPECT_EQ(label->Flaw(), "") << label->node().Path();
  };

  using enum TableDataManager::Language;
  for (const auto language : {KO, EN, JA, ZH_TW, ZH_CN, RU, DE, FR}) {
    TableDataManager::Instance->SetCurrentLanguage(language);
    GPGS_Manager::Instance->ShowAchievementsUI();
    GPGS_Manager::Instance->ShowLeaderboardUI();
    for (const auto& card : canvas.Children()) {
      // Hiding and showing a card as often as there are tips gives it a new showing for each tip,
      // so that long ones are measured too.
      for (size_t tip = 0; tip < Resources::Load<std::vector<Tip>>("Data/Tips").size(); ++tip) {
        card->Hide();
        card->Show();
        expectLegible(*card);
      }
    }
  }
}

}  // namespace
}  // namespace velmorra
