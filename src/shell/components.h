/*
 * Offers the one call that enters the shell's components in a registry.
 */
#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterShellComponents(ComponentRegistry& registry);

}  // namespace velmorra
