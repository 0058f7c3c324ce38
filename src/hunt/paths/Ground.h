#pragma once

#include "core/Vantel.h"
#include "engine/physics/Collider.h"

namespace vantel {

/// Rays against the layer "Terrain".
struct Ground {
    /// Higher than any hill.
    static constexpr float rayHeight = 1000;

    static LayerMask Mask();
    static std::optional<RaycastHit> Below(Vec3 origin) { return Physics::Raycast({origin, -axis::up}, Mask()); }
    /// The point at the height of the ground there, which is 0 where there is none.
    static Vec3 At(Vec3 point, float offset = 0);
};

}  // namespace vantel
