#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Component.h"

namespace engine {

/// What the engine knows of a component class.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::vector<FieldInfo> (*describe)(const Component& sample) = nullptr;
    std::vector<MethodInfo> methods;
    /// The class and its bases, as far as they have field tables.
    std::vector<std::string_view> lineage;
    /// Measured on the first instance.
    std::optional<std::vector<FieldInfo>> fields;
    /// One bit for each per-frame step that the class does not override.
    uint8_t unusedSteps = 0;
};

/// The component classes that templates can name and that can be cloned. Each layer adds its own in one function.
/// The file that does so must include the classes that their `Ref` fields point at.
class ComponentTypes {
public:
    /// Adding a class again changes nothing.
    template <class... Classes>
    static void Add() {
        (AddAs<Classes>(Classes::className), ...);
    }

    /// For a class whose plain name another one has taken.
    template <class T>
    static void AddAs(std::string_view name) {
        static_assert(std::same_as<typename T::FieldOwner, T>, "a registered class needs its own VANTEL_FIELDS");
        ComponentType* type = Declare(typeid(T), name);
        if (type == nullptr) return;
        type->create = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
        type->describe = [](const Component& sample) { return DescribeFields(static_cast<const T&>(sample), &sample); };
        CollectLineage<T>(*type);
    }

    /// The class that takes those attributes of `<Object>` that an object does not have itself. An object written
    /// below one that has it gets it too, unless it has a "position" or comes from another template.
    static void SetImplicit(std::string_view name);
    static ComponentType* Implicit();

    /// Null when the class is not registered.
    static ComponentType* Find(std::string_view name);
    /// Also for a class that is not registered, which then has no `create`.
    static ComponentType& Of(const std::type_info& type);

private:
    /// Null when the class is registered already.
    static ComponentType* Declare(const std::type_info& type, std::string_view name);

    template <class T>
    static void CollectLineage(ComponentType& type) {
        const auto add = [&](std::string_view name, auto method) { type.methods.push_back({name, Caller(method)}); };
        if constexpr (requires { T::ForEachMethod(add); }) T::ForEachMethod(add);
        if constexpr (Described<T>) {
            type.lineage.push_back(T::className);
            CollectLineage<typename T::FieldBase>(type);
        }
    }

    template <class Class, class Result, class... Args>
    static auto Caller(Result (Class::*method)(Args...)) {
        return Caller<Class, Result, Args...>(method, {});
    }
    template <class Class, class Result, class... Args>
    static auto Caller(Result (Class::*method)(Args...) const) {
        return Caller<Class, Result, Args...>(method, {});
    }
    template <class Class, class Result, class... Args>
    static auto Caller(auto method, std::monostate) {
        return [method](Component& component, [[maybe_unused]] std::string_view argument) {
            auto& target = dynamic_cast<Class&>(component);
            if constexpr (std::same_as<Result, Routine>) {
                component.StartRoutine((target.*method)(Argument<std::remove_cvref_t<Args>>(argument)...));
            } else {
                (target.*method)(Argument<std::remove_cvref_t<Args>>(argument)...);
            }
        };
    }
    template <class T>
    static T Argument(std::string_view text) {
        if constexpr (std::same_as<T, std::string_view>) {
            return text;
        } else {
            return text.empty() ? T{} : ValueSource(DataNode(), text).As<T>();
        }
    }
};

namespace detail {

using ObjectTest = std::function<bool(const SceneObject&)>;

/// The objects that a reference names, each of which passes the test; none for "". Throws when there is no such object.
std::vector<Ref<SceneObject>> ResolveReference(const ValueSource& source, std::string_view text, const ObjectTest& test,
                                               std::string_view wanted);

}  // namespace detail

/// "@name" for an object of the same file, a template's name for that template's root, "" for nothing.
template <class T>
struct ValueFormat<Ref<T>> {
    static void Read(Ref<T>& value, const ValueSource& source) {
        std::vector<Ref<T>> found;
        Append(found, source);
        value = found.empty() ? Ref<T>() : found.front();
    }
    static void Append(std::vector<Ref<T>>& list, const ValueSource& source) {
        const auto test = [](const SceneObject& object) { return static_cast<bool>(Pick(object)); };
        for (const auto& object : detail::ResolveReference(source, source.Text(), test, TypeName(typeid(T)))) {
            list.push_back(Pick(*object));
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& map) { to = map(from); }

private:
    static Ref<T> Pick(const SceneObject& object) {
        if constexpr (std::same_as<T, SceneObject>) {
            return const_cast<SceneObject*>(&object);
        } else {
            return object.GetComponent<T>();
        }
    }
};

template <>
struct ValueFormat<BoundCall> {
    static void Read(BoundCall& call, const ValueSource& source);
    static void Copy(BoundCall& to, const BoundCall& from, const CloneMap& map) {
        to = {map(from.target), from.method, from.argument};
    }
};

}  // namespace engine
