/*
 * Declares the single call that enters the editor's components in a registry.
 */
#pragma once

namespace velmorra {

class ComponentRegistry;

void RegisterEditorComponents(ComponentRegistry& registry);

}  // namespace velmorra
