#include "app/wiring.h"

#include "app/unbuilt_ports.h"
#include "core/components.h"
#include "engine/scene/template.h"

namespace velmorra {
namespace {

void ConnectCore(const GameOptions& options) {
  Unbuilt<UnbuiltDevice>()->language = options.language;
  corePorts.device = Unbuilt<UnbuiltDevice>();
  corePorts.banners = Unbuilt<UnbuiltBanners>();
  corePorts.gameService = Unbuilt<UnbuiltGameService>();
  corePorts.match = Unbuilt<UnbuiltMatch>();
  corePorts.stageList = Unbuilt<UnbuiltStageList>();
  corePorts.saleTimers = Unbuilt<UnbuiltSaleTimers>();
}

}  // namespace

void RegisterFloors(ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  registry.Add<UnbuiltScreen>("UnbuiltScreen");
}

void ConnectPorts(const std::string& /*scene*/, Node& /*root*/, const GameOptions& options) {
  ConnectCore(options);
}

}  // namespace velmorra
