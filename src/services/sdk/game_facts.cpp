/*
 * Answers questions about the game from the text table and the current settings, keeping no state
 * of its own.
 */
#include "services/sdk/game_facts.h"

#include "core/base/thousands.h"
#include "core/settings.h"
#include "core/tables/table_data_manager.h"

namespace velmorra {

bool GameFacts::HasText(int index) { return TableDataManager::Instance->HasText(index); }

const std::string& GameFacts::Text(int index) { return Localized(index); }

std::string GameFacts::TextWith(int index, int64_t number) {
  constexpr std::string_view kGap = "{0}";
  // A copy, because `Text` returns a reference and the replacement must not alter the table's own
  // string.
  std::string result = Text(index);
  // Only the first "{0}" is filled: "Clear {0} stages" with 50 becomes "Clear 50 stages". A text
  // without the mark comes back unchanged.
  if (const size_t at = result.find(kGap); at != std::string::npos) {
    result.replace(at, kGap.size(), NumberText(number));
  }
  return result;
}

std::string GameFacts::NumberText(int64_t number) { return WithThousands(number); }

const std::string& GameFacts::StoreLink() { return Settings::Current().links.storePage; }
const std::string& GameFacts::ShareLink() { return Settings::Current().links.share; }
const std::string& GameFacts::MoreGamesLink() { return Settings::Current().links.moreGames; }
const std::string& GameFacts::PrivacyLink() { return Settings::Current().links.privacyPolicy; }
const std::string& GameFacts::TimeServer() { return Settings::Current().timeServer; }

StandInMode ModeOf(StandIn service) {
  const auto& modes = Settings::Current().services.standIns;
  const auto mode = modes.find(service);
  // A service without an entry works, so the settings need to name only those that should behave
  // otherwise.
  return mode == modes.end() ? StandInMode::Works : mode->second;
}

}  // namespace velmorra
