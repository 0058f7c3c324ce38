/*
 * Keeps the process-wide table from class name to factory, through which controllers create their
 * behaviours by name.
 */
#include "engine/animation/StateBehaviour.h"

#include <map>

namespace engine {
namespace {

std::map<std::string_view, StateBehaviours::Factory>& Factories() {
    static std::map<std::string_view, StateBehaviours::Factory> factories;
    return factories;
}

}  // namespace

void StateBehaviours::Add(std::string_view name, Factory factory) {
    // The first registration of a name wins. The key is a view, so its text must outlive the
    // table.
    Factories().emplace(name, factory);
}

StateBehaviours::Factory StateBehaviours::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace engine
