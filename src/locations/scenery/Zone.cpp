/*
 * Measures ground spots and weighs how much a zone covers them. Weight multiplies one factor for
 * each range and stops as soon as the product is 0, which saves the noise lookups that come later.
 */
#include "locations/scenery/Zone.h"

namespace vantel {
namespace {

/// How far inside its range a value lies, from 0 to 1 over an edge of that width.
float Inside(float value, Vec2 range, float edge) {
    const float depth = std::min(value - range.x, range.y - value);
    if (edge <= 0) return depth >= 0 ? 1 : 0;
    // The border itself gets 0.5, so a soft edge spreads to both sides of it.
    return glm::smoothstep(-edge, edge, depth);
}

}  // namespace

GroundPoint::GroundPoint(Vec3 place, Vec3 surfaceNormal)
    : position(place),
      normal(surfaceNormal),
      distance(std::hypot(place.x, place.z)),
      yaw(std::atan2(place.x, place.z) * radToDeg),
      slope(std::acos(Clamp(surfaceNormal.y, -1, 1)) * radToDeg) {}

float GroundNoise(Vec3 position, float size, int seed) {
    const float shift = 17.31f * static_cast<float>(seed) + 100;
    return PerlinNoise(position.x / size + shift, position.z / size - shift);
}

bool Zone::Reaches(float metres) const {
    // Wobble and softness let a zone spill over its bare range: with a wobble of 0.2, one that
    // starts at 115 m already reaches 100 m.
    const float slack = 1 + wobble + softness / 4;
    return metres * slack >= distance.x && metres / slack <= distance.y;
}

float Zone::Weight(const GroundPoint& point) const {
    if (!Reaches(point.distance)) return 0;
    float weight = Inside(point.slope, slope, softness * 8);
    // Measuring from the middle handles the wrap: in a range of 170 to 200, a yaw of -175 lies
    // exactly at the middle, 185. A full circle skips this and so has no seam.
    if (yaw.y - yaw.x < 360)
        weight *= Inside(DeltaAngle((yaw.x + yaw.y) / 2, point.yaw), yaw - (yaw.x + yaw.y) / 2, softness * 10);
    if (weight == 0) return 0;

    const float bend =
        wobble > 0 ? 1 + wobble * (GroundNoise(point.position, patchSize * 1.7f, patchSeed + 50) * 2 - 1) : 1;
    weight *= Inside(point.distance * bend, distance, softness * point.distance / 5);
    weight *= Inside(point.position.y * bend, height, softness * (std::abs(point.position.y) / 10 + 0.1f));
    if (weight == 0 || cover >= 1) return weight;
    // The noise seldom leaves the middle of its range.
    return weight *
           Inside(GroundNoise(point.position, patchSize, patchSeed), {-1, Lerp(0.22f, 0.78f, cover)}, softness / 6);
}

}  // namespace vantel
