#pragma once

namespace velmorra {

class ComponentRegistry;
class Node;

void RegisterSpecialsComponents(ComponentRegistry& registry);
/// Connects the board's ports for effects and abilities, if the scene has them.
void ConnectBoardToSpecials(Node& root);

}  // namespace velmorra
