#pragma once

#include "editor/editor_manager.h"
#include "support/game/game_fixture.h"

namespace velmorra {

/// The level editor, worked with the mouse.
class EditorTest : public GameTest {
 protected:
  /// No shipped stage has this number.
  static constexpr int kUnshipped = 9000;

  EditorTest() { driver.gameOptions.editorStage = kUnshipped; }

  /// Starts the editor on a file that holds this.
  void Open(const Stage& stage);
  void OpenText(std::string_view text);
  /// Presses Save, and reads the file.
  Stage Save();
  Stage Saved();
  std::string File();

  /// Selects a palette entry, such as "Bread_Block-2" or "Bomb-RED", through its group.
  void Pick(const std::string& entry);
  /// Presses on the first cell, passes over the others and lets go.
  void Stroke(const std::vector<int>& cells, PointerButton button = PointerButton::Left);
  void Wheel(int cell, float notches);
  void HoldControl(bool held);

  static Stage& Edited() { return EditorManager::Instance->CSD; }
  /// A cell's layers and then its piece, named as their palette entries are.
  static std::string Cell(const Stage& stage, int index);
};

}  // namespace velmorra
