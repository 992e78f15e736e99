/*
 * Reads and writes the player's record whole, as one JSON file. A file that is missing or empty
 * gives a default record in silence; one that does not parse gives the same record after a
 * warning.
 */
#include "desktop/stand_ins/games/player_record.h"

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "services/sdk/player_file.h"

namespace velmorra {
namespace {

constexpr std::string_view kFile = "game_service.json";

}  // namespace

void PlayerRecord::Describe(Fields& f) {
  f("signedIn", signedIn)("playerId", playerId);
  f("achievements", achievements)("leaderboards", leaderboards)("savedGames", savedGames);
}

float PlayerRecord::ProgressOf(const std::string& achievement) const {
  // A plain lookup, so that asking about an unknown id answers 0 percent and adds no entry to the
  // record.
  const auto found = achievements.find(achievement);
  return found == achievements.end() ? 0 : found->second;
}

PlayerRecord PlayerRecord::Load() {
  const std::string text = ReadPlayerFile(kFile).value_or("");
  try {
    if (!text.empty()) return FromJson<PlayerRecord>(text, kFile);
  } catch (const ContentError& error) {
    // Falls through to the default record below, so a damaged file costs the player their record
    // but does not stop the game.
    Log::Warning(error.what());
  }
  return {};
}

bool PlayerRecord::Save() const { return WritePlayerFile(kFile, ToJson(*this)); }

}  // namespace velmorra
