#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace velmorra {

/// How one run of the game starts.
struct GameOptions {
  /// Adds the options that the game and the playtest tool share to a command line.
  void AddTo(CLI::App& commandLine);

  uint64_t seed = 1;
  /// The folder of the player's files; empty for the program's own choice.
  std::string saveFolder;
  /// Laid over the shipped settings.
  std::string settingsFile;
  /// A folder whose files stand in for the shipped resources, for tests that bring their own stages.
  std::string resourceOverlay;
  /// Drops the shipped time servers, so that only `settingsFile` can name one.
  bool offline = false;
  /// The device's language.
  std::string language = "en";
  /// The device's country in three letters; empty for none.
  std::string country;
  /// Starts in the level editor, on this stage of `editorSet`.
  std::optional<int> editorStage;
  int editorSet = 0;
};

}  // namespace velmorra
