/*
 * Declares the call that adds the stage's components to a registry.
 */
#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterStageComponents(ComponentRegistry& registry);

}  // namespace velmorra
