#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// The objects that exist once a running engine: its subsystems, the platform's interfaces and the ports between the
/// layers. They survive a restart of the game and end with the engine, the latest first, after every scene.
class Services {
public:
    /// Installs the implementation of `T`.
    template <class T>
    static T& Provide(std::type_identity_t<std::shared_ptr<T>> service) {
        slot<T> = service.get();
        Keep(std::move(service), &slot<T>);
        return *Find<T>();
    }

    /// Null when there is none.
    template <class T>
    static T* Find() {
        return static_cast<T*>(slot<T>);
    }

    /// A service that can be made without arguments is made at its first use; any other must have been provided.
    template <class T>
    static T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

private:
    friend class Engine;

    static void Keep(std::shared_ptr<void> service, void** place);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    static void EndAll();

    template <class T>
    static inline void* slot = nullptr;
};

}  // namespace engine
