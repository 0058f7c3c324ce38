#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/base/Owner.h"

namespace engine {

/// Thrown when an empty `Ref`, or one whose target was destroyed, is used.
class MissingReference : public std::logic_error {
public:
    using logic_error::logic_error;

    [[noreturn]] static void Throw(const std::type_info& refType, bool wasSet);
};

/// A type's name as it is written in the code.
std::string TypeName(const std::type_info& type);

/// A generation-checked handle to an owner, usually a scene object or a component. It tests false once the target is
/// destroyed, and using it then throws. `T` may be incomplete wherever the handle is only kept, tested or compared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* owner) : target(owner), life(owner != nullptr ? owner->Life() : Lifetime{}) {}
    template <std::derived_from<T> U>
    Ref(const std::unique_ptr<U>& owner) : Ref(owner.get()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), life(other.Life()) {}
    /// For a part of an owner, such as an interface that it implements.
    Ref(T* part, Lifetime lifeOfWhole) : target(part), life(lifeOfWhole) {}

    explicit operator bool() const { return life.IsAlive(); }
    T* operator->() const {
        if (!life.IsAlive()) MissingReference::Throw(typeid(Ref), life != Lifetime{});
        return target;
    }
    T& operator*() const { return *operator->(); }

    /// The target or null, not to be kept beyond the frame.
    T* Get() const { return life.IsAlive() ? target : nullptr; }
    Lifetime Life() const { return life; }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast != nullptr ? Ref<U>(cast, life) : Ref<U>();
    }

    /// Handles are equal when they name the same life, also after it has ended.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life == other.Life();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    Lifetime life;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Life().Slot(); }
};
