/*
 * Keeps the subscribers of an event in a shared list that is copied before a change if anyone else
 * holds it. Whoever is going through the old list is thus undisturbed by `Append` and the
 * removals.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace engine {

void EventBase::Append(const CallbackId& id, std::shared_ptr<const void> callback) {
    Subscribers& list = Writable();
    // Lapsed subscribers are dropped just before the list would grow, so they cost nothing on average.
    if (list.size() == list.capacity()) {
        std::erase_if(list, [](const Subscriber& subscriber) { return !subscriber.id.owner.IsAlive(); });
    }
    list.push_back({id, std::move(callback)});
}

void EventBase::Remove(const CallbackId& id) {
    if (!Contains(id)) return;
    Subscribers& list = Writable();
    // Searches from the back, so of A B A the last A goes and A B remains. Functions that are not
    // methods share one id per owner, so the owner's latest such function is the one removed.
    const auto latest = std::ranges::find(list.rbegin(), list.rend(), id, &Subscriber::id);
    list.erase(std::prev(latest.base()));
}

void EventBase::RemoveAllOf(Lifetime owner) {
    if (subscribers)
        std::erase_if(Writable(), [&](const Subscriber& subscriber) { return subscriber.id.owner == owner; });
}

bool EventBase::Contains(const CallbackId& id) const {
    return subscribers && std::ranges::find(*subscribers, id, &Subscriber::id) != subscribers->end();
}

size_t EventBase::Count() const {
    if (!subscribers) return 0;
    return std::ranges::count_if(*subscribers,
                                 [](const Subscriber& subscriber) { return subscriber.id.owner.IsAlive(); });
}

EventBase::Subscribers& EventBase::Writable() {
    if (!subscribers) {
        subscribers = std::make_shared<Subscribers>();
    } else if (subscribers.use_count() > 1) {
        // The other holder keeps the old list, and this event goes on with the copy.
        subscribers = std::make_shared<Subscribers>(*subscribers);
    }
    return *subscribers;
}

}  // namespace engine
