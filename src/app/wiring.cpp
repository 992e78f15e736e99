#include "app/wiring.h"

#include "app/unbuilt_ports.h"
#include "core/components.h"
#include "desktop/stand_ins/stand_ins.h"
#include "engine/scene/template.h"
#include "services/components.h"
#include "shell/components.h"

namespace velmorra {
namespace {

void ConnectServices(Node& root, const GameOptions& options) {
  InstallStandIns(root, {options.language, options.country});
  ConnectCoreToServices(root);
  servicesPorts.play = Unbuilt<UnbuiltStagePlay>();
  servicesPorts.continueOffer = Unbuilt<UnbuiltContinueOffer>();
  servicesPorts.gardenShop = Unbuilt<UnbuiltGardenShop>();
}

void ConnectCore() {
  corePorts.match = Unbuilt<UnbuiltMatch>();
}

}  // namespace

void RegisterFloors(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterServicesComponents(registry);
  RegisterShellComponents(registry);
  RegisterStandInComponents(registry);
  registry.Add<UnbuiltScreen>("UnbuiltScreen");
}

void ConnectPorts(const std::string& /*scene*/, Node& root, const GameOptions& options) {
  ConnectServices(root, options);
  ConnectCore();
  ConnectShell(root);
}

}  // namespace velmorra
