/*
 * Adds to `state` what the player has in front of them: the game's state, popups, button names and
 * labels.
 */
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "playtest/screen.h"
#include "playtest/state.h"

namespace velmorra::playtest {
namespace {

const StatePart kScreen([](Driver& /*driver*/, Json& state) {
  const GameManager* game = GameManager::Instance;
  // Null while there is no game manager, so the key is present regardless.
  state["screen"] = game ? Json(NameOf(game->GetGameState())) : Json();
  state["popups"] = Popups();
  state["buttons"] = Json::array();
  for (const NamedButton& button : Buttons()) state["buttons"].push_back(button.name);
  state["labels"] = Labels();
});

}  // namespace
}  // namespace velmorra::playtest
