#pragma once

#include "core/Vantel.h"

/// Points and tangents of quadratic and cubic Bezier curves. `t` is clamped to 0..1, but for the quadratic tangent.
namespace vantel::BezierHelper {

inline Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

inline Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

inline Vec3 GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = Clamp01(t);
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

inline Vec3 GetFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 3.0f * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace vantel::BezierHelper
