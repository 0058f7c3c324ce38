#pragma once

#include <functional>
#include <memory>

namespace vantel {

class EventTaskState;

/// What takes the player to the screen where the task can be done; empty if there is none.
std::function<void()> DestinationOf(const std::shared_ptr<EventTaskState>& task);

}  // namespace vantel
