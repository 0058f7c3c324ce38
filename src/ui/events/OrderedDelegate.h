#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "core/Vantel.h"

namespace vantel {

/// How a listener joins an `OrderedDelegate`: `{.priority = Priority::Before}`.
struct Listening {
    /// Lower runs first; equal ones in the order they were added.
    int priority = 100;
    /// Calls the listener at once with the arguments of the last invocation, if there was one.
    bool runImmediatelyIfHasValue = false;
    /// Asked at every invocation, before the first listener runs.
    std::function<bool()> condition;
};

namespace Priority {
constexpr int Before = 99;
constexpr int Default = 100;
constexpr int After = 101;
}  // namespace Priority

/// An event whose listeners have priorities and conditions, and which remembers its last arguments. As with `Event`, a
/// listener lapses with its owner, and changes made during an invocation count from the next.
template <class... Args>
class OrderedDelegate : public Owner {
public:
    using Listener = Callback<Args...>;

    void Add(const Listener& listener, Listening how = {}) { Insert(listener.Id(), listener, std::move(how)); }
    void Add(const auto& owner, auto function, Listening how = {}) {
        Add(Listener(owner, std::move(function)), std::move(how));
    }

    /// For a listener that takes narrower types; an argument that is not of its type throws.
    template <class... Narrow>
    void AddAs(const auto& owner, auto function, Listening how = {}) {
        const Callback<Narrow...> listener(owner, std::move(function));
        Insert(listener.Id(), {owner, [listener](Args... args) { listener(Narrowed<Narrow>(args)...); }},
               std::move(how));
    }

    /// Makes it the only listener.
    void Set(const auto& owner, auto function, Listening how = {}) {
        Clear();
        Add(owner, std::move(function), std::move(how));
    }

    /// Removes every subscription of that method.
    void Remove(const auto& owner, auto method) { Remove(CallbackId(owner->Life(), method)); }
    void Remove(const CallbackId& id) {
        std::erase_if(entries, [&](const auto& entry) { return entry->id == id; });
    }

    void Clear() { entries.clear(); }
    void ClearValue() { parameters.reset(); }

    /// A failure in a listener ends the invocation and reaches the caller.
    void Invoke(Args... args) {
        parameters.emplace(args...);
        auto snapshot = entries;
        std::erase_if(snapshot,
                      [](const auto& entry) { return !entry->listener || (entry->condition && !entry->condition()); });
        for (const auto& entry : snapshot) entry->listener(args...);
    }

    void InvokeAndClear(Args... args) {
        const Ref self = this;
        Invoke(args...);
        if (self) Clear();
    }

private:
    struct Entry {
        CallbackId id;
        Listener listener;
        int priority;
        std::function<bool()> condition;
    };

    template <class Narrow, class Wide>
    static Narrow Narrowed(const Wide& value) {
        if constexpr (std::same_as<Narrow, Wide>) {
            return value;
        } else {
            return value.template As<Narrow>();
        }
    }

    void Insert(const CallbackId& id, const Listener& listener, Listening how) {
        std::erase_if(entries, [](const auto& entry) { return !entry->listener; });
        const auto later =
            std::ranges::find_if(entries, [&](const auto& entry) { return entry->priority > how.priority; });
        entries.insert(later, std::make_shared<Entry>(Entry{id, listener, how.priority, std::move(how.condition)}));
        if (how.runImmediatelyIfHasValue && parameters) std::apply(listener, *parameters);
    }

    std::vector<std::shared_ptr<const Entry>> entries;
    std::optional<std::tuple<Args...>> parameters;
};

}  // namespace vantel
