#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace velmorra
