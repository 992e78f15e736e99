/*
 * Declares the registration of the core components; the registry is only forward-declared, so no
 * engine header is pulled in.
 */
#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace velmorra
