#pragma once

#include <array>

#include "engine/math/Geometry.h"

namespace engine {

/// The space that a view and a projection take in.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int side = 0; side < 3; ++side) {
            planes[2 * side] = rows[3] + rows[side];
            planes[2 * side + 1] = rows[3] - rows[side];
        }
    }

    /// May be true for a box just beyond a corner.
    bool Touches(const Bounds& box) const {
        if (box.IsEmpty()) return false;
        const Vec4 center(box.Center(), 1);
        const Vec3 extents = box.Extents();
        for (const Vec4& plane : planes) {
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) < 0) return false;
        }
        return true;
    }

private:
    /// Each faces inwards.
    std::array<Vec4, 6> planes;
};

}  // namespace engine
