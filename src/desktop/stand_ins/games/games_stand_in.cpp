/*
 * Keeps sign-in, achievements, leaderboards and saved games in a local player record and answers
 * through three couriers, one for each group of calls. `Initialize` loads the record and has to
 * come first, since the other methods read and save it. Reports change the record at once and only
 * their answers are delayed, while sign-in and saved games do their work when the answer is due.
 */
#include "desktop/stand_ins/games/games_stand_in.h"

#include "engine/draw/picture.h"
#include "engine/platform/host.h"
#include "services/sdk/catalogue.h"
#include "services/sdk/game_facts.h"
#include "services/sdk/player_file.h"

namespace velmorra {
namespace {

constexpr int kUnlockedText = 1082;
constexpr int kPlayerText = 1083;

/// A name that can be no path, and none of the player's other files with an ending.
bool IsSaveName(std::string_view name) {
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::string Today() {
  const std::string now = LocalNow().ToSlashed();
  // Keeps the part before the first space, which leaves out the time of day.
  return now.substr(0, now.find(' '));
}

}  // namespace

GamesStandIn::GamesStandIn(Component& runner)
    : sign_in_(runner, StandIn::SignIn),
      reports_(runner, StandIn::Reports),
      saves_(runner, StandIn::SavedGame) {}

void GamesStandIn::Initialize(Configuration configuration) {
  configuration_ = configuration;
  record_ = PlayerRecord::Load();
}

// Sign-in

std::optional<GamesSdk::User> GamesStandIn::LocalUser() {
  if (!record_.signedIn) return std::nullopt;
  const bool named = GameFacts::HasText(kPlayerText);
  return User{record_.playerId, named ? GameFacts::Text(kPlayerText) : "", Picture::Get("cast/portrait")};
}

void GamesStandIn::Authenticate(std::function<void(bool, const std::string&)> done) {
  sign_in_.Send([this, done = std::move(done)] {
    if (!sign_in_.Succeeds()) return done(false, "The service is not available");
    // An id is made only for the first sign-in. `SignOut` leaves it in place, so the same player
    // comes back with the same progress.
    if (record_.playerId.empty()) record_.playerId = RandomId();
    record_.signedIn = true;
    record_.Save();
    done(true, {});
  });
}

void GamesStandIn::SignOut() {
  record_.signedIn = false;
  record_.Save();
}

// Achievements and leaderboards

void GamesStandIn::ShowAchievementsUI() {
  if (record_.signedIn) achievements_->Open(record_);
}

void GamesStandIn::ShowLeaderboardUI(const std::string& id) {
  if (record_.signedIn) leaderboards_->Open(record_, id);
}

void GamesStandIn::Report(const Action& change, Outcome done) {
  const bool accepted = record_.signedIn && reports_.Succeeds();
  // Runs before this method returns, so `change` may refer to the caller's locals.
  if (accepted) change();
  // A refused report skips the save, and an accepted one succeeds only if the record was written.
  reports_.Send([success = accepted && record_.Save(), done = std::move(done)] { done(success); });
}

void GamesStandIn::ReportProgress(const std::string& id, float percent, Outcome done) {
  const auto advance = [&] {
    // An achievement not seen before gets an entry at 0.
    float& progress = record_.achievements[id];
    // A report on an unlocked achievement shows no second toast but can still succeed.
    if (progress >= PlayerRecord::kUnlocked) return;
    // Progress never falls: with 40 kept, a report of 25 leaves 40. The return above ensures that
    // the lower bound is below the upper one.
    progress = std::clamp(percent, progress, PlayerRecord::kUnlocked);
    if (progress >= PlayerRecord::kUnlocked) Announce(id);
  };
  Report(advance, std::move(done));
}

void GamesStandIn::IncrementAchievement(const std::string& id, int steps, Outcome done) {
  // Each step counts as one point of progress, so 5 steps at 30 report 35.
  ReportProgress(id, record_.ProgressOf(id) + static_cast<float>(steps), std::move(done));
}

void GamesStandIn::ReportScore(const std::string& id, int64_t score, Outcome done) {
  const auto keepBest = [&] {
    const auto best = record_.leaderboards.find(id);
    // The first score is kept whatever it is; an equal one later leaves the earlier date.
    if (best == record_.leaderboards.end() || score > best->second.score)
      record_.leaderboards[id] = {score, Today()};
  };
  Report(keepBest, std::move(done));
}

void GamesStandIn::Announce(const std::string& achievement) {
  for (const Listing& listing : AllAchievements()) {
    if (listing.id != achievement) continue;
    toast_->Show(listing.picture, GameFacts::Text(kUnlockedText), listing.title, gravity_ == Gravity::Top);
  }
}

// Saved games

void GamesStandIn::Open(const std::string& name, std::function<void(std::optional<SavedGame>)> done) {
  saves_.Send([this, name, done = std::move(done)] {
    const bool allowed = configuration_.savedGames && record_.signedIn && IsSaveName(name);
    // The empty mode still opens the game, and `Read` then finds no data in it.
    if (!allowed || saves_.Mode() == StandInMode::Fails) return done(std::nullopt);
    // A new name gets a default entry in memory; this call does not save the record.
    const PlayerRecord::SaveInfo& info = record_.savedGames[name];
    done(SavedGame{name, info.playedSeconds, info.description});
  });
}

void GamesStandIn::Read(const SavedGame& game, std::function<void(std::optional<std::string>)> done) {
  saves_.Send([this, name = game.name, done = std::move(done)] {
    done(saves_.Succeeds() ? ReadPlayerFile(name) : std::nullopt);
  });
}

void GamesStandIn::Commit(const SavedGame& game, std::string data, std::function<void(bool)> done) {
  saves_.Send([this, game, data = std::move(data), done = std::move(done)] {
    // The data is written before the record changes, so a failed write leaves the old time and
    // description.
    if (!saves_.Succeeds() || !WritePlayerFile(game.name, data)) return done(false);
    record_.savedGames[game.name] = {game.playedSeconds, game.description};
    record_.Save();
    done(true);
  });
}

}  // namespace velmorra
