#pragma once

#include "core/Vantel.h"

namespace vantel {

/// A spot on the ground, relative to its terrain.
struct GroundPoint {
    GroundPoint(Vec3 place, Vec3 surfaceNormal);

    Vec3 position;
    Vec3 normal;
    /// From the terrain's centre, in metres and degrees.
    float distance;
    float yaw;
    /// In degrees from level.
    float slope;
};

/// Smooth noise over the ground, mostly within 0..1, with features about `size` metres across.
float GroundNoise(Vec3 position, float size, int seed);

/// A part of the land, by ranges that a spot must all lie in.
struct Zone {
    /// 1 inside, 0 outside, and in between along a soft edge.
    float Weight(const GroundPoint& point) const;
    /// False when no spot at that distance can be inside.
    bool Reaches(float metres) const;

    Vec2 distance{-1e6f, 1e6f};
    /// May run past 180, to take in what lies behind the hunter.
    Vec2 yaw{-180, 180};
    Vec2 height{-1e6f, 1e6f};
    Vec2 slope{-90, 180};
    /// The share of all that which is really covered, in patches of `patchSize` metres.
    float cover = 1;
    float patchSize = 10;
    /// Zones with the same seed and size have the same patches.
    int patchSeed = 0;
    /// By what share of themselves distance and height are bent, to make the borders ragged.
    float wobble = 0;
    /// From 0 for a sharp edge to about 1.
    float softness = 0;

    VANTEL_RECORD(Zone, distance, yaw, height, slope, cover, patchSize, patchSeed, wobble, softness);
};

}  // namespace vantel
