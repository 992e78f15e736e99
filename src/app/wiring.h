#pragma once

#include <string>

#include "app/options.h"

namespace velmorra {

class ComponentRegistry;
class Node;

/// Lets templates name the components of every floor.
void RegisterFloors(ComponentRegistry& registry);

/// Connects each floor's ports to the objects above it, in a scene that stands but has had no notice yet.
void ConnectPorts(const std::string& scene, Node& root, const GameOptions& options);

/// The parts of that for single floors.
void ConnectShell(Node& root);
void ConnectStage(Node& root);
void ConnectGarden(Node& root);
void ConnectEditor(Node& root, const GameOptions& options);

}  // namespace velmorra
