#pragma once

#include "desktop/stand_ins/courier.h"
#include "desktop/stand_ins/games/screens.h"
#include "services/sdk/games_sdk.h"

namespace velmorra {

/// The game service, kept in the player's folder. A saved game is a file of its name there.
class GamesStandIn final : public GamesSdk, private SavedGameClient {
 public:
  explicit GamesStandIn(Component& runner);

  /// A player who was signed in when the game last ran still is.
  void Initialize(Configuration configuration) override;
  void Activate() override {}
  void SetDebugLog(bool /*enabled*/) override {}
  void SetGravityForPopups(Gravity gravity) override { gravity_ = gravity; }

  std::optional<User> LocalUser() override;
  void Authenticate(std::function<void(bool, const std::string&)> done) override;
  void SignOut() override;

  void ShowAchievementsUI() override;
  void ShowLeaderboardUI(const std::string& id) override;
  void ReportProgress(const std::string& id, float percent, Outcome done) override;
  /// A step is one percent.
  void IncrementAchievement(const std::string& id, int steps, Outcome done) override;
  void ReportScore(const std::string& id, int64_t score, Outcome done) override;

  SavedGameClient& SavedGames() override { return *this; }

 private:
  void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) override;
  void Read(const SavedGame& game, std::function<void(std::optional<std::string>)> done) override;
  void Commit(const SavedGame& game, std::string data, std::function<void(bool)> done) override;

  /// Makes a change to the record at once, so that a quit cannot lose it, and answers later.
  void Report(const Action& change, Outcome done);
  void Announce(const std::string& achievement);

  Courier sign_in_;
  Courier reports_;
  Courier saves_;
  PlayerRecord record_;
  Configuration configuration_;
  Gravity gravity_ = Gravity::Top;
  LazyCard<AchievementsScreen> achievements_{"AchievementsPopup"};
  LazyCard<LeaderboardsScreen> leaderboards_{"LeaderboardsPopup"};
  LazyCard<ServiceToast> toast_{"Toast"};
};

}  // namespace velmorra
