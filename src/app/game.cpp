/*
 * Builds a game from a host and the options of one run. The constructor sets the resource folders
 * and the settings first, then registers the components and asks the engine for the opening scene.
 */
#include "app/game.h"

#include "app/wiring.h"
#include "core/settings.h"
#include "desktop/system/installation.h"
#include "engine/data/resources.h"

namespace velmorra {
namespace {

Settings LoadSettings(const GameOptions& options) {
  Settings settings = Settings::Shipped();
  if (options.offline) {
    settings.timeServer.clear();
    settings.daytimeServers.clear();
  }
  // Laid over after the clearing, so a time server named in the file still counts offline.
  if (!options.settingsFile.empty()) settings.Overlay(options.settingsFile);
  return settings;
}

}  // namespace

Game::Game(Host& host, GameOptions options) : options_(std::move(options)), engine_(host, options_.seed) {
  std::vector<std::string> roots = InstalledResourceRoots();
  if (!options_.resourceOverlay.empty()) roots.insert(roots.begin(), options_.resourceOverlay);
  Resources::SetRoots(std::move(roots));
  Settings::Use(LoadSettings(options_));
  RegisterFloors(engine_.components());
  // Set ahead of `LoadScene`, so that the first scene gets its ports too.
  engine_.onSceneBuilt = [this](const std::string& scene, Node& root) {
    ConnectPorts(scene, root, options_);
  };
  engine_.LoadScene(options_.editorStage ? "EditorMode" : "Intro");
}

}  // namespace velmorra
