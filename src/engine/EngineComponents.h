#pragma once

namespace engine {

/// Makes the engine's own components and importers known. The engine calls it when it starts.
void RegisterEngineComponents();

}  // namespace engine
