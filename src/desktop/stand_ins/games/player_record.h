#pragma once

#include "engine/data/fields.h"

namespace velmorra {

/// What the game service knows of the player: the file "game_service.json" in their folder.
struct PlayerRecord {
  static constexpr float kUnlocked = 100;

  struct Best {
    int64_t score = 0;
    /// "yyyy/MM/dd".
    std::string day;
    void Describe(Fields& f) { f("score", score)("day", day); }
  };

  struct SaveInfo {
    int64_t playedSeconds = 0;
    std::string description;
    void Describe(Fields& f) { f("playedSeconds", playedSeconds)("description", description); }
  };

  bool signedIn = false;
  /// Given at the first sign-in.
  std::string playerId;
  /// Percent, by id.
  std::map<std::string, float> achievements;
  std::map<std::string, Best> leaderboards;
  std::map<std::string, SaveInfo> savedGames;

  void Describe(Fields& f);
  float ProgressOf(const std::string& achievement) const;

  /// A new record when the file is missing or damaged.
  static PlayerRecord Load();
  bool Save() const;
};

}  // namespace velmorra
