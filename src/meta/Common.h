#pragma once

#include <memory>

#include "core/Manager.h"
#include "core/content/ContentModel.h"
#include "engine/base/Time.h"
#include "net/session/ConnectionManager.h"

namespace vantel {

class BackpackModel;

// What all of the layer's sources reach for.
namespace meta {

/// Throws until the content has loaded.
const ContentModel& Content();
const std::shared_ptr<const ContentModel>& SharedContent();

/// A pointer to a record of the content that keeps the content alive, as a model may outlast a restart.
template <class Record>
std::shared_ptr<const Record> Share(const Record& record) {
    return {SharedContent(), &record};
}

/// Runs the step now if the content has loaded, else when it has. A failure is logged, and later steps still run.
void WhenContentLoaded(const Component* manager, std::function<void()> step);

BackpackModel& Backpack();

inline ConnectionManager& Connection() {
    return *Manager::m.connectionManager;
}

inline UtcTime InSeconds(int seconds) {
    return Time::Utc() + std::chrono::seconds(seconds);
}

/// Whole seconds, cut toward zero; negative after the time.
int SecondsUntil(UtcTime time);

/// The first of the messages or records whose key is `wanted`, or null.
template <class Range, class Key>
auto* FindBy(const Range& range, Key key, const auto& wanted) {
    const auto found = std::ranges::find(range, wanted, key);
    return found != std::ranges::end(range) ? &*found : nullptr;
}

/// The first of the states or models that has this id, or null.
template <class State>
std::shared_ptr<State> FindById(const std::vector<std::shared_ptr<State>>& states, const std::string& id) {
    const auto* found = FindBy(states, &State::Id, id);
    return found ? *found : nullptr;
}

}  // namespace meta

}  // namespace vantel
