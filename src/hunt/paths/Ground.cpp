/*
 * Finds the terrain's height by casting a ray down from rayHeight, whatever height the given point
 * has.
 */
#include "hunt/paths/Ground.h"

namespace vantel {

LayerMask Ground::Mask() {
    static const LayerMask mask = LayerMask::Of("Terrain");
    return mask;
}

Vec3 Ground::At(Vec3 point, float offset) {
    const auto hit = Below({point.x, rayHeight, point.z});
    return {point.x, (hit ? hit->point.y : 0) + offset, point.z};
}

}  // namespace vantel
