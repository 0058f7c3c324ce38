#pragma once

#include "ui/events/OrderedDelegate.h"

namespace vantel {

/// Subscriptions that are attached to their delegates, and detached from them, together.
class EventDispatcher {
public:
    /// It counts from the next `AttachToSource`.
    template <class... Args>
    void RegisterEvent(OrderedDelegate<Args...>& source, std::type_identity_t<Callback<Args...>> listener,
                       int priority = Priority::Default) {
        RegisterEventWithCondition(source, {}, std::move(listener), priority);
    }

    template <class... Args>
    void RegisterEventWithCondition(OrderedDelegate<Args...>& source, std::function<bool()> condition,
                                    std::type_identity_t<Callback<Args...>> listener,
                                    int priority = Priority::Default) {
        const Listening how{.priority = priority, .condition = std::move(condition)};
        attach.Add(&source, [&source, listener, how] { source.Add(listener, how); });
        detach.Add(&source, [&source, id = listener.Id()] { source.Remove(id); });
    }

    void AttachToSource() {
        if (!std::exchange(isAttached, true)) attach();
    }

    void DetachFromSource() {
        if (std::exchange(isAttached, false)) detach();
    }

private:
    Event<> attach;
    Event<> detach;
    bool isAttached = false;
};

namespace DelegateHelper {

/// An empty callback does nothing.
template <class... Args>
void Invoke(const Callback<Args...>& callback, std::type_identity_t<Args>... args) {
    callback(args...);
}

/// Empties the variable before the call, so that the callback may set it again.
template <class... Args>
void InvokeAndClear(Callback<Args...>& callback, std::type_identity_t<Args>... args) {
    std::exchange(callback, nullptr)(args...);
}

}  // namespace DelegateHelper
}  // namespace vantel
