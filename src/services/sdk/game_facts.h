#pragma once

#include <cstdint>
#include <string>

#include "core/service_settings.h"

namespace velmorra {

/// What a host's services may know of the game: its texts, and the settings that concern them.
class GameFacts {
 public:
  /// False for every index until the text table has loaded.
  static bool HasText(int index);
  /// In the player's language.
  static const std::string& Text(int index);
  /// The same, with a number for its "{0}".
  static std::string TextWith(int index, int64_t number);
  static std::string NumberText(int64_t number);

  static const std::string& StoreLink();
  static const std::string& ShareLink();
  static const std::string& MoreGamesLink();
  static const std::string& PrivacyLink();
  static const std::string& TimeServer();
};

StandInMode ModeOf(StandIn service);

}  // namespace velmorra
