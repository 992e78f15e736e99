/*
 * Binds the editor's component classes to the names under which a registry knows them; nothing is
 * created here.
 */
#include "editor/components.h"

#include "editor/cells/eboard.h"
#include "editor/developer/cheat_stage.h"
#include "editor/developer/developer_tools.h"
#include "editor/developer/hud_fps.h"
#include "editor/developer/probes.h"
#include "editor/editor_manager.h"
#include "editor/palette/comp_manager.h"
#include "editor/screen/editor_guide.h"
#include "editor/screen/status_bar.h"
#include "engine/scene/template.h"

namespace velmorra {

// TestScript and MinMaxRangeAttribute are plain structs and not components, so they have no entry.
// A new component class needs a line of its own, and its string is the key, so renaming a class
// does not require changing it.
void RegisterEditorComponents(ComponentRegistry& registry) {
  registry.Add<EditorManager>("EditorManager");
  registry.Add<EditorGuide>("EditorGuide");
  registry.Add<StatusBar>("StatusBar");
  registry.Add<EBoard>("EBoard");
  registry.Add<DropEBoard>("DropEBoard");

  registry.Add<CompManager>("CompManager");
  registry.Add<ItemComp>("ItemComp");
  registry.Add<PanelComp>("PanelComp");
  registry.Add<DropComp>("DropComp");
  registry.Add<EtcComp>("EtcComp");

  registry.Add<DeveloperTools>("DeveloperTools");
  registry.Add<Cheat>("Cheat");
  registry.Add<CheatStage>("CheatStage");
  registry.Add<HUDFPS>("HUDFPS");
  registry.Add<TestDataScript>("TestDataScript");
}

}  // namespace velmorra
