/*
 * Keeps the registry of component classes, by C++ type and by registered name, and reads the
 * template values that refer to objects or their methods. An entry may exist before its class is
 * registered; `Declare` then gives it its final name.
 */
#include "engine/scene/ComponentTypes.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/ReferenceScope.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, ComponentType> byClass;
    // Points into `byClass`, as `implicit` does. Entries there keep their address when the map
    // grows, but erasing one would leave these pointers dangling.
    std::map<std::string, ComponentType*, std::less<>> byName;
    ComponentType* implicit = nullptr;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentTypes::SetImplicit(std::string_view name) {
    // Looked up right away, so the class must be registered first; an unknown name leaves no
    // implicit class.
    TheRegistry().implicit = Find(name);
}

ComponentType* ComponentTypes::Implicit() {
    return TheRegistry().implicit;
}

ComponentType* ComponentTypes::Find(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

ComponentType& ComponentTypes::Of(const std::type_info& type) {
    const auto [entry, isNew] = TheRegistry().byClass.try_emplace(type);
    if (isNew) entry->second.name = TypeName(type);
    return entry->second;
}

ComponentType* ComponentTypes::Declare(const std::type_info& type, std::string_view name) {
    ComponentType& entry = Of(type);
    // `create` tells a registered class from an entry that only `Of` has made. A second
    // registration ends here, even under another name, which is then ignored.
    if (entry.create != nullptr) return nullptr;
    if (!TheRegistry().byName.emplace(name, &entry).second) {
        throw std::logic_error(fmt::format("two component classes are registered as {}", name));
    }
    entry.name = name;
    return &entry;
}

std::vector<Ref<SceneObject>> detail::ResolveReference(const ValueSource& source, std::string_view text,
                                                       const ObjectTest& test, std::string_view wanted) {
    if (text.empty()) return {};
    std::vector<Ref<SceneObject>> found;
    // Without "@" the text names a template, and only its root is tested. An "@name" from a source
    // without a scope finds nothing and ends in the throw below.
    if (!text.starts_with('@')) {
        const Ref<SceneObject> root = Templates::Require(text);
        if (test(*root)) found.push_back(root);
    } else if (source.Scope() != nullptr) {
        found = source.Scope()->Resolve(text.substr(1), test);
    }
    if (found.empty()) throw std::invalid_argument(fmt::format("\"{}\" names no {}", text, wanted));
    return found;
}

void ValueFormat<BoundCall>::Read(BoundCall& call, const ValueSource& source) {
    // Cleared first, so that empty text leaves an unbound call and a failed read does not keep the
    // old target.
    call = {};
    const std::string_view text = source.Text();
    if (text.empty()) return;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw std::invalid_argument("a call is written \"@object:Method\"");

    std::string_view method = text.substr(colon + 1);
    if (const size_t open = method.find('('); open != std::string_view::npos && method.ends_with(')')) {
        // For "@door:Open(3)", `method` is "Open(3)" with the bracket at 4, so one character from
        // 5 on is the argument "3", and "Open" remains.
        call.argument = method.substr(open + 1, method.size() - open - 2);
        method = method.substr(0, open);
    }
    const auto receiverOn = [&](const SceneObject& object) -> Component* {
        for (const auto& component : object.Components()) {
            if (component->FindMethod(method) != nullptr) return component.get();
        }
        return nullptr;
    };
    const auto hasMethod = [&](const SceneObject& object) { return receiverOn(object) != nullptr; };
    const std::string wanted = fmt::format("component with the method {}", method);
    // The test has passed for the object, so `receiverOn` finds its component again. With nothing
    // before the colon the list is empty, and `at` throws.
    call.target = receiverOn(*detail::ResolveReference(source, text.substr(0, colon), hasMethod, wanted).at(0));
    call.method = call.target->FindMethod(method);
}

}  // namespace engine
