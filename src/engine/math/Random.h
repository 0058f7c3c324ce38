#pragma once

#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace engine {

/// A stream of chance that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(uint32_t seed) : generator(seed) {}

    /// The game's stream, seeded by the engine's configuration.
    static Random& Shared();

    /// In 0..1.
    float Value();
    float Range(float low, float high) { return LerpUnclamped(low, high, Value()); }
    /// From `low` up to but not including `high`; `low` when there is no such number.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();

private:
    std::mt19937 generator;
};

}  // namespace engine
