/*
 * Gives the stage its cheats and passes the chosen stage and set to the level editor.
 */
#include "app/wiring.h"
#include "editor/developer/developer_tools.h"
#include "editor/editor_manager.h"

namespace velmorra {

void ConnectEditor(Node& root, const GameOptions& options) {
  stagePorts.cheats = root.GetInChildren<Cheat>();

  auto* editor = root.GetInChildren<EditorManager>();
  // Most runs name no stage to edit.
  if (!editor || !options.editorStage) return;
  editor->m_Stage = *options.editorStage;
  editor->m_Set = options.editorSet;
}

}  // namespace velmorra
