/*
 * Binds command-line options directly to the fields of `GameOptions`. Parsing writes into that
 * object, so it must outlive the parse, and a field whose option is absent keeps its value.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "core/data/data_manager.h"
#include "core/save/game_data.h"

namespace velmorra {

void GameOptions::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--settings", settingsFile, "Lay a JSON file over the shipped settings")
      ->option_text("FILE")
      ->check(CLI::ExistingFile);
  commandLine.add_option("--save-dir", saveFolder, "Keep the player's files in this folder")
      ->option_text("DIR");
  commandLine.add_option("--seed", seed, "Seed the random numbers, to repeat a game")->option_text("N");
  // Both bounds count as valid: stage 1 passes and stage 0 is refused while parsing.
  CLI::Option* editor = commandLine.add_option("--editor", editorStage, "Open a stage in the level editor")
                            ->option_text("STAGE")
                            ->check(CLI::Range(1, GameData::kLastMapStage));
  // Given without `--editor`, this is a parse error.
  commandLine.add_option("--set", editorSet, "The editor's set of stages: 0 is A, which the game plays")
      ->option_text("N")
      ->check(CLI::Range(0, DataManager::kSetCount - 1))
      ->needs(editor);
}

}  // namespace velmorra
