#pragma once

namespace velmorra {

class ComponentRegistry;
class Node;

void RegisterBoardComponents(ComponentRegistry& registry);
/// Connects the ports of the floors below to the board, in a scene that has one.
void ConnectToBoard(Node& root);

}  // namespace velmorra
