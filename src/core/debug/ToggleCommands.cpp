/*
 * Debug commands that flip the state of an object or a group of components and then run a
 * callback. Name tells what the next Submit will do, not what the state is.
 */
#include "core/debug/ToggleCommands.h"

#include "core/util/ExtensionMethods.h"

namespace vantel {

std::string ToggleObjectDebugCommand::Name() const {
    return fmt::format("{} object {}", object->IsActive() ? "Hide" : "Show", object->Name());
}

void ToggleObjectDebugCommand::Submit(const std::vector<DebugValue>& /*values*/) {
    object->SetActive(!object->IsActive());
    afterwards();
}

std::string ToggleComponentDebugCommand::Name() const {
    const Component& first = *components.at(0);
    return fmt::format("{} component {} in {}", first.IsEnabled() ? "Disable" : "Enable", SimpleTypeName(typeid(first)),
                       first.Host().Name());
}

void ToggleComponentDebugCommand::Submit(const std::vector<DebugValue>& /*values*/) {
    // Decided once, before the loop changes the first component: if the first is on and the second
    // off, both end up off.
    const bool enable = !components.at(0)->IsEnabled();
    for (const Ref<Component>& component : components) component->SetEnabled(enable);
    afterwards();
}

}  // namespace vantel
