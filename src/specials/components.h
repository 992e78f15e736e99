#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterSpecialsComponents(ComponentRegistry& registry);

}  // namespace velmorra
