#pragma once

#include "locations/batching/Batch.h"

namespace vantel {

/// Merges the meshes below it, one for each material, and draws those in their place.
class StaticBatcher : public Component {
    void OnStart() override;
    void OnLateFrame() override;

    BatchList draws;
    /// Keeps the light-map coordinates, and orders from the world's origin instead of the hunter's place.
    bool lightmap = false;

    VANTEL_FIELDS(StaticBatcher, Component, lightmap);
};

}  // namespace vantel
