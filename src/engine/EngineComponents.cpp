#include "engine/EngineComponents.h"

namespace engine {

void RegisterEngineComponents() {
    // One line a subsystem.
}

}  // namespace engine
