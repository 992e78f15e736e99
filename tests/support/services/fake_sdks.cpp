/*
 * Supplies the longer bodies of the SDK fakes. A call from the code under test leaves its mark in
 * public fields, which the test reads. Handlers are either stored until the test fires them, as
 * with native ads and sign-in, or called before the method returns, as with scores and saved
 * games. Banners and interstitials write through references into the FakeAdMob that made them, so
 * it has to outlive them.
 */
#include "support/services/fake_sdks.h"

#include <fmt/format.h>

namespace velmorra {
namespace {

struct FakeBanner : AdMobSdk::Banner {
  explicit FakeBanner(bool& flag) : shown(flag) {}
  // Destroying a banner counts as hiding it, so a test sees the ad go even without a Hide call.
  ~FakeBanner() override { shown = false; }
  void Load() override { shown = true; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }

  bool& shown;
};

struct FakeInterstitial : AdMobSdk::Interstitial {
  explicit FakeInterstitial(int& count) : shows(count) {}
  void Load() override { loaded = true; }
  bool IsLoaded() const override { return loaded; }
  // A show uses up the load: IsLoaded is false again until the next Load.
  void Show() override { loaded = false, ++shows; }

  int& shows;
  bool loaded = false;
};

}  // namespace

void FakeAdMob::Initialize(const std::string&) {
  if (broken) throw std::runtime_error("no service");
}

std::unique_ptr<AdMobSdk::Banner> FakeAdMob::CreateBanner(const std::string&, BannerSize size,
                                                          BannerPosition) {
  // Only the size picks the flag; every size but Standard reports as the rectangle.
  return std::make_unique<FakeBanner>(size == BannerSize::Standard ? topBannerShown : rectangleShown);
}

std::unique_ptr<AdMobSdk::Interstitial> FakeAdMob::CreateInterstitial(const std::string&) {
  auto made = std::make_unique<FakeInterstitial>(interstitialsShown);
  // Ownership goes to the caller, so this pointer is good only while the caller keeps the ad.
  interstitial = made.get();
  return made;
}

void FakeAdMob::LoadNativeAd(const std::string&, NativeAdHandler onLoaded, FailureHandler onFailed) {
  ++nativeRequests;
  nativeLoaded = std::move(onLoaded);
  nativeFailed = std::move(onFailed);
}

void FakeAdMob::FinishVideo() {
  video.onRewarded();
  video.onClosed();
}

std::unique_ptr<AudienceSdk::RewardedVideo> FakeAudience::CreateRewardedVideo(
    const std::string& placementId) {
  auto made = std::make_unique<Video>();
  videos[placementId] = made.get();
  return made;
}

void FakeAnalytics::LogEvent(const std::string& name, const std::string& parameter, int64_t value) {
  events.push_back(fmt::format("{} {}={}", name, parameter, value));
}

void FakeAnalytics::SetCurrentScreen(const std::string& screen, const std::string& screenClass) {
  events.push_back(fmt::format("screen {} ({})", screen, screenClass));
}

void FakeAnalytics::SendEvent(const std::string& name, const std::vector<std::string>& keysAndValues) {
  events.push_back(fmt::format("{} [{}]", name, fmt::join(keysAndValues, ",")));
}

std::optional<GamesSdk::User> FakeGames::LocalUser() {
  return signedIn ? std::optional(User{"player-1", "Pim"}) : std::nullopt;
}

void FakeGames::FinishSignIn(bool success) {
  // The state changes first, so a handler that asks LocalUser already gets the new answer.
  signedIn = success;
  RunOnce(sign_in_, success, success ? "" : "refused");
}

void FakeGames::ReportProgress(const std::string& id, float percent, Outcome done) {
  calls.push_back(fmt::format("{}={}", id, percent));
  done(signedIn);
}

void FakeGames::ReportScore(const std::string& id, int64_t score, Outcome done) {
  calls.push_back(fmt::format("{}={}", id, score));
  done(signedIn);
}

void FakeGames::Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) {
  // The name is noted even when the open is refused.
  savedGame.name = name;
  done(opens ? std::optional(savedGame) : std::nullopt);
}

void FakeGames::Read(const SavedGame&, std::function<void(std::optional<std::string>)> done) {
  done(transfers ? std::optional(savedData) : std::nullopt);
}

void FakeGames::Commit(const SavedGame& game, std::string data, std::function<void(bool)> done) {
  // A failed commit leaves the earlier save as it was.
  if (transfers) {
    savedGame = game;
    savedData = std::move(data);
  }
  done(transfers);
}

}  // namespace velmorra
