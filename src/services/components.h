#pragma once

namespace velmorra {

class ComponentRegistry;
class Node;

void RegisterServicesComponents(ComponentRegistry& registry);

/// Connects the core's ports for the device, the banners and the game service to the fronts below `root`.
void ConnectCoreToServices(Node& root);

}  // namespace velmorra
