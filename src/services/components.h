#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterServicesComponents(ComponentRegistry& registry);

}  // namespace velmorra
