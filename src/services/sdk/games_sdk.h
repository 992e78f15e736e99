#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmorra {

struct Picture;

/// An opened saved game.
struct SavedGame {
  std::string name;
  /// Of two copies, the one played longer is kept.
  int64_t playedSeconds = 0;
  std::string description;
};

/// The game service's store of saved games. Data is bytes, whatever they hold.
class SavedGameClient {
 public:
  virtual ~SavedGameClient() = default;
  /// From the cache or else the network, settling conflicts by the longest played time. A name that was never
  /// saved opens as an empty game; a failure yields nothing.
  virtual void Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) = 0;
  virtual void Read(const SavedGame& game, std::function<void(std::optional<std::string> data)> done) = 0;
  /// Writes the data together with the game's played time and description.
  virtual void Commit(const SavedGame& game, std::string data, std::function<void(bool success)> done) = 0;
};

/// The games service: sign-in, achievements and leaderboards.
class GamesSdk {
 public:
  struct Configuration {
    bool savedGames = false;
  };
  struct User {
    std::string id;
    std::string name;
    const Picture* image = nullptr;
  };
  enum class Gravity { Top, Bottom };
  using Outcome = std::function<void(bool success)>;

  virtual ~GamesSdk() = default;
  virtual void Initialize(Configuration configuration) = 0;
  virtual void Activate() = 0;
  virtual void SetDebugLog(bool enabled) = 0;
  /// Where the service's own notices appear.
  virtual void SetGravityForPopups(Gravity gravity) = 0;

  /// Nothing while signed out.
  virtual std::optional<User> LocalUser() = 0;
  virtual void Authenticate(std::function<void(bool success, const std::string& message)> done) = 0;
  virtual void SignOut() = 0;

  virtual void ShowAchievementsUI() = 0;
  /// An empty id shows them all.
  virtual void ShowLeaderboardUI(const std::string& id) = 0;
  virtual void ReportProgress(const std::string& id, float percent, Outcome done) = 0;
  virtual void IncrementAchievement(const std::string& id, int steps, Outcome done) = 0;
  virtual void ReportScore(const std::string& id, int64_t score, Outcome done) = 0;

  virtual SavedGameClient& SavedGames() = 0;
};

}  // namespace velmorra
