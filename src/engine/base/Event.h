#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Log.h"

namespace engine {

/// What all events share, whatever their arguments.
class EventBase {
public:
    /// Removes the latest subscription of that method.
    void Remove(const auto& owner, auto method) { Remove(CallbackId(owner->Life(), method)); }
    void Remove(const CallbackId& id);
    /// Removes everything that the owner subscribed, lambdas too.
    void RemoveAll(const auto& owner) { RemoveAllOf(owner->Life()); }
    void Clear() { subscribers.reset(); }

    bool Contains(const auto& owner, auto method) const { return Contains(CallbackId(owner->Life(), method)); }
    bool Contains(const CallbackId& id) const;
    /// How many subscribers are still alive.
    size_t Count() const;

protected:
    struct Subscriber {
        CallbackId id;
        std::shared_ptr<const void> callback;
    };
    using Subscribers = std::vector<Subscriber>;

    void Append(const CallbackId& id, std::shared_ptr<const void> callback);
    /// The list as it is now. Later changes leave it alone, and it outlives the event.
    std::shared_ptr<const Subscribers> Snapshot() const { return subscribers; }

private:
    void RemoveAllOf(Lifetime owner);
    Subscribers& Writable();

    std::shared_ptr<Subscribers> subscribers;
};

/// A list of callbacks, called in subscription order. A subscriber that is added or removed during a call counts from
/// the next one; a subscriber whose owner has gone is never called. Main thread only.
template <class... Args>
class Event : public EventBase {
public:
    void Add(const auto& owner, auto function) { Add(Callback<Args...>(owner, std::move(function))); }
    void Add(Callback<Args...> callback) {
        const CallbackId id = callback.Id();
        Append(id, std::make_shared<const Callback<Args...>>(std::move(callback)));
    }

    /// Subscribes a method unless it is subscribed already.
    void AddOnce(const auto& owner, auto method) {
        if (!Contains(owner, method)) Add(owner, method);
    }

    /// A failure in a subscriber ends the call and reaches the caller.
    void operator()(Args... args) const {
        if (const auto snapshot = Snapshot()) {
            for (const Subscriber& subscriber : *snapshot) CallbackOf(subscriber)(args...);
        }
    }

    /// A failure in a subscriber is logged, and the others still run.
    void RaiseGuarded(std::string_view context, Args... args) const {
        if (const auto snapshot = Snapshot()) {
            for (const Subscriber& subscriber : *snapshot) Guarded(context, [&] { CallbackOf(subscriber)(args...); });
        }
    }

private:
    static const Callback<Args...>& CallbackOf(const Subscriber& subscriber) {
        return *static_cast<const Callback<Args...>*>(subscriber.callback.get());
    }
};

}  // namespace engine
