/*
 * Declares the registration of the UI components; the reference needs only a forward declaration.
 */
#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace velmorra
