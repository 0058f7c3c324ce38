#pragma once

namespace engine {

/// Also starts the routing of pointer events.
void RegisterControlComponents();

}  // namespace engine
