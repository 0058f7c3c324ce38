#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Owner.h"

namespace engine {

/// Who a callback belongs to and, if it is a method, which one.
struct CallbackId {
    CallbackId() = default;
    explicit CallbackId(Lifetime ownerLife) : owner(ownerLife) {}
    template <class Method>
    CallbackId(Lifetime ownerLife, Method pointer) : owner(ownerLife) {
        static_assert(sizeof pointer <= sizeof method);
        std::memcpy(method.data(), &pointer, sizeof pointer);
    }

    bool operator==(const CallbackId&) const = default;

    Lifetime owner;
    std::array<uintptr_t, 2> method{};
};

/// A function that lapses with its owner: `{this, &Shop::OnReply}` or `{this, [this] { ... }}`. The function takes
/// either all of the arguments or none. Calling an empty or lapsed callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Function>
    Callback(T* owner, Function target) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            id = CallbackId(owner->Life(), target);
            Keep([owner, target]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, T*, Args&...>) {
                    (owner->*target)(args...);
                } else {
                    (owner->*target)();
                }
            });
        } else {
            id = CallbackId(owner->Life());
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                Keep(std::move(target));
            } else {
                Keep([target = std::move(target)](Args...) mutable { target(); });
            }
        }
    }

    /// For an owner that is held by a `Ref` or a `shared_ptr`. The callback does not keep it alive.
    template <class Handle, class Function>
        requires requires(const Handle& handle) { handle.operator->(); }
    Callback(const Handle& owner, Function target) : Callback(owner.operator->(), std::move(target)) {}

    explicit operator bool() const { return id.owner.IsAlive(); }

    void operator()(Args... args) const {
        // The function may replace or destroy this callback while it runs.
        if (const auto running = *this ? function : nullptr) (*running)(args...);
    }

    const CallbackId& Id() const { return id; }

private:
    using Body = std::function<void(Args...)>;

    void Keep(Body body) { function = std::make_shared<const Body>(std::move(body)); }

    CallbackId id;
    std::shared_ptr<const Body> function;
};

}  // namespace engine
