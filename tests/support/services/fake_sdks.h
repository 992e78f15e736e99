/*
 * Stands in for the ad, analytics, games, social, privacy and device interfaces. A test sets plain
 * fields such as `ready` or `online` to choose the answers, runs the code under test, then reads
 * counters and call lists. Handlers kept in fields such as `result` or `nativeLoaded` are empty
 * until a request comes in, so the request has to happen before the test calls one. A later
 * request replaces the handler kept from the one before.
 */
#pragma once

#include <map>

#include "services/sdk/activity.h"
#include "services/sdk/admob_sdk.h"
#include "services/sdk/analytics_sdks.h"
#include "services/sdk/audience_sdk.h"
#include "services/sdk/games_sdk.h"
#include "services/sdk/privacy_sdk.h"
#include "services/sdk/social_sdk.h"
#include "services/sdk/video_ads_sdk.h"

// SDKs that note what they are asked, and answer only when the test makes them.

namespace velmorra {

using Calls = std::vector<std::string>;

// Holds one rewarded video for its whole life, but hands out banners and interstitials as new
// objects owned by the caller.
class FakeAdMob : public AdMobSdk {
 public:
  struct Video : RewardedVideo {
    // Loading only counts; the test sets `loaded` itself to make the video ready.
    void Load(const std::string&) override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { loaded = false, ++shows; }
    std::string MediationAdapterName() const override { return "fake"; }

    bool loaded = false;
    int loads = 0;
    int shows = 0;
  };

  void Initialize(const std::string&) override;
  void SetApplicationMuted(bool) override {}
  RewardedVideo& GetRewardedVideo() override { return video; }
  std::unique_ptr<Banner> CreateBanner(const std::string&, BannerSize size, BannerPosition) override;
  std::unique_ptr<Interstitial> CreateInterstitial(const std::string&) override;
  void LoadNativeAd(const std::string&, NativeAdHandler onLoaded, FailureHandler onFailed) override;

  /// Ends the video on screen: reward, then close.
  void FinishVideo();

  // When true, Initialize throws a runtime_error.
  bool broken = false;
  Video video;
  // The two flags follow the banners: true from Load or Show until Hide or the banner's
  // destruction.
  bool topBannerShown = false;
  bool rectangleShown = false;
  /// The latest one; it loads at once.
  Interstitial* interstitial = nullptr;
  // Kept here rather than in the ad, so the count runs on across interstitials and outlives them.
  int interstitialsShown = 0;
  int nativeRequests = 0;
  // The test answers a native ad request by calling one of these two.
  NativeAdHandler nativeLoaded;
  FailureHandler nativeFailed;
};

// Makes a separate video for each request. The map points to them without owning them, and a
// second video for the same placement takes over the first one's entry.
class FakeAudience : public AudienceSdk {
 public:
  struct Video : RewardedVideo {
    void Register(Node&) override {}
    void Load() override { ++loads; }
    void Show() override { ++shows; }

    int loads = 0;
    int shows = 0;
  };

  std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& placementId) override;

  /// By placement id.
  std::map<std::string, Video*> videos;
};

class FakeVideoAds : public VideoAdsSdk {
 public:
  void Initialize(const std::string&, bool) override {}
  bool IsReady(const std::string&) override { return ready; }
  // Keeps the handler without looking at `ready`; the ad ends when the test calls `result` with an
  // outcome.
  void Show(const std::string&, std::function<void(ShowResult)> onResult) override { result = onResult; }

  bool ready = false;
  std::function<void(ShowResult)> result;
};

/// Notes "Stage_00007 StageScore=900", "StageScore [stage7,900]", "screen Name (Class)" and "login id".
class FakeAnalytics : public FirebaseSdk, public AttributionSdk, public MarketingSdk {
 public:
  void LogEvent(const std::string& name, const std::string& parameter, int64_t value) override;
  void SetCurrentScreen(const std::string& screen, const std::string& screenClass) override;
  void SendEvent(const std::string& name, const std::vector<std::string>& keysAndValues) override;
  void Initialize() override {}
  void Login(const std::string& userId) override { events.push_back("login " + userId); }
  void StageCleared(const std::string& stage) override { events.push_back("cleared " + stage); }
  void TutorialCompleted(int) override { events.push_back("tutorial"); }

  // One list serves all three roles, so it also shows the order of calls between them.
  Calls events;
};

/// A sign-in waits for `FinishSignIn`; saved games answer at once.
class FakeGames : public GamesSdk, private SavedGameClient {
 public:
  void Initialize(Configuration) override {}
  void Activate() override {}
  void SetDebugLog(bool) override {}
  void SetGravityForPopups(Gravity) override {}
  std::optional<User> LocalUser() override;
  void Authenticate(std::function<void(bool, const std::string&)> done) override { sign_in_ = done; }
  void SignOut() override { signedIn = false; }
  void ShowAchievementsUI() override { calls.push_back("achievements"); }
  void ShowLeaderboardUI(const std::string&) override { calls.push_back("leaderboards"); }
  void ReportProgress(const std::string& id, float percent, Outcome done) override;
  // Succeeds even when signed out and leaves no entry in `calls`, unlike the two reports.
  void IncrementAchievement(const std::string&, int, Outcome done) override { done(true); }
  void ReportScore(const std::string& id, int64_t score, Outcome done) override;
  // The base is private, which makes this the way in to Open, Read and Commit.
  SavedGameClient& SavedGames() override { return *this; }

  void FinishSignIn(bool success);

  bool signedIn = false;
  // When false, Open answers with no game.
  bool opens = true;
  // When false, Read answers with no data and Commit stores nothing.
  bool transfers = true;
  SavedGame savedGame;
  std::string savedData;
  /// The screens opened, and the reports as "id=value".
  Calls calls;

 private:
  void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) override;
  void Read(const SavedGame&, std::function<void(std::optional<std::string>)> done) override;
  void Commit(const SavedGame& game, std::string data, std::function<void(bool)> done) override;

  std::function<void(bool, const std::string&)> sign_in_;
};

class FakeSocial : public SocialSdk, public PrivacySdk {
 public:
  void Init(Action, std::function<void(bool)> onHide) override { hide = onHide; }
  // True once Init has received a handler that is not empty.
  bool IsInitialized() override { return hide != nullptr; }
  void ActivateApp() override {}
  void FetchDeferredAppLink(std::function<void(const std::string&)>) override {}
  std::optional<AccessToken> CurrentAccessToken() override { return std::nullopt; }
  void LogInWithReadPermissions(std::vector<std::string>, ResultHandler done) override { result = done; }
  void LogOut() override {}
  // Shares the `result` slot with the login, so the test answers whichever request came last.
  void ShareLink(const Link& link, ResultHandler done) override { shared = link, result = done; }

  // Answers at once and with success; the failure handler is dropped.
  void FetchPrivacyUrl(TextHandler success, TextHandler) override { success("https://example.org/my-data"); }
  void FetchOptOutStatus() override { ++optOutChecks; }

  std::function<void(bool)> hide;
  Link shared;
  ResultHandler result;
  int optOutChecks = 0;
};

// Reports device facts that a test can change, and only notes requests to leave the app, so the
// test process runs on after Finish or KillProcess.
class FakeActivity : public Activity {
 public:
  bool isOnline() override { return online; }
  std::string GetLanguage() override { return language; }
  std::string GetCountry_ISO_3166_1_alpha_3() override { return country; }
  std::string getDeviceUuid() override { return uuid; }
  std::string GetPhoneNumber() override { return {}; }
  PackageInfo GetPackageInfo() override { return {}; }
  void Application_MoveTaskToBack() override { calls.push_back("MoveTaskToBack"); }
  void Application_Finish() override { calls.push_back("Finish"); }
  void Application_KillProcess() override { calls.push_back("KillProcess"); }
  void Save_Image(std::span<const uint8_t>) override {}
  void Share_Function() override {}
  void CallMoreGame() override {}
  void FirebaseMessing() override {}
  void startActivity(const SendIntent& intent) override { sent = intent; }

  bool online = false;
  std::string language = "en";
  std::string country = "USA";
  std::string uuid = "device";
  Calls calls;
  SendIntent sent;
};

}  // namespace velmorra
