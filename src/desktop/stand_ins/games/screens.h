#pragma once

#include "desktop/stand_ins/games/player_record.h"
#include "desktop/stand_ins/overlay.h"

namespace velmorra {

/// Lists every achievement, earned or not.
class AchievementsScreen final : public Overlay {
 public:
  void Open(const PlayerRecord& record);

 private:
  void OnCreate() override;
};

/// Shows the player's best on each leaderboard. There is no network, so there are no rivals.
class LeaderboardsScreen final : public Overlay {
 public:
  /// An empty id shows them all.
  void Open(const PlayerRecord& record, const std::string& id);

 private:
  void OnCreate() override;
};

/// The service's passing notice. It takes no presses.
class ServiceToast final : public Component {
 public:
  void Show(std::string_view picture, std::string_view heading, std::string_view text, bool atTop);
};

}  // namespace velmorra
