#pragma once

#include <map>

#include "core/Vantel.h"

namespace vantel {

/// A table of actions by the kind of moment in a minigame.
class MinigameEventDispatcher {
public:
    enum class EventType { ATTACK, SHOT };

    static void Register(EventType type, Callback<> action) { events[type].Add(std::move(action)); }

    /// Without an action, removes all of that type.
    static void Deregister(EventType type, const Callback<>& action = {}) {
        if (!action) {
            events.erase(type);
        } else if (const auto found = events.find(type); found != events.end()) {
            found->second.Remove(action.Id());
        }
    }

    static void Call(EventType type) {
        if (const auto found = events.find(type); found != events.end()) found->second();
    }

private:
    static inline std::map<EventType, Event<>> events;
};

}  // namespace vantel
