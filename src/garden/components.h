/*
 * Declares the call that adds the garden's components to a registry.
 */
#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterGardenComponents(ComponentRegistry& registry);

}  // namespace velmorra
