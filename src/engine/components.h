#pragma once

namespace velmorra {

class ComponentRegistry;

/// The components that templates can use without the game.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace velmorra
