#pragma once

#include <string>
#include <vector>

namespace velmorra {

/// An achievement or a leaderboard, as a developer would have entered it at the real service.
struct Listing {
  std::string id;
  /// In the player's language.
  std::string title;
  std::string picture;
  /// What an achievement is worth.
  int points = 0;
};

/// From the settings' ids and the achievement table.
std::vector<Listing> AllAchievements();
std::vector<Listing> AllLeaderboards();

}  // namespace velmorra
