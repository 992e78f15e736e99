/*
 * Joins the floors of the game at two moments. `RegisterFloors` fills the engine's registry once,
 * before a scene is loaded; `ConnectPorts` then runs for each scene that the engine has built and
 * delegates to one function per floor.
 */
#include "app/wiring.h"

#include "board/components.h"
#include "core/components.h"
#include "desktop/stand_ins/stand_ins.h"
#include "editor/components.h"
#include "engine/scene/template.h"
#include "garden/components.h"
#include "services/components.h"
#include "shell/components.h"
#include "specials/components.h"
#include "stage/components.h"

namespace velmorra {
namespace {

void ConnectServices(Node& root, const GameOptions& options) {
  InstallStandIns(root, {options.language, options.country});
  ConnectCoreToServices(root);
}

void ConnectBoard(Node& root) {
  ConnectToBoard(root);
  ConnectBoardToSpecials(root);
}

}  // namespace

void RegisterFloors(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterServicesComponents(registry);
  RegisterBoardComponents(registry);
  RegisterSpecialsComponents(registry);
  RegisterShellComponents(registry);
  RegisterStageComponents(registry);
  RegisterGardenComponents(registry);
  RegisterEditorComponents(registry);
  RegisterStandInComponents(registry);
}

// The connecting functions look their objects up under `root` again each time, so that ports
// filled from an earlier scene are pointed at the new one.
void ConnectPorts(const std::string& /*scene*/, Node& root, const GameOptions& options) {
  ConnectServices(root, options);
  ConnectBoard(root);
  ConnectShell(root);
  ConnectStage(root);
  ConnectGarden(root);
  ConnectEditor(root, options);
}

}  // namespace velmorra
