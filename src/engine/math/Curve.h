#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A function through keys. Before the first key and after the last it keeps their values; without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keysInAnyOrder);

    /// "0:0 0.5:1 1:0" joins the keys with straight lines; "smooth 0:0 0.5:1 1:0" with arcs that never overshoot.
    /// A key written "time:value:slope" has that slope on both sides.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    std::span<const Key> Keys() const { return keys; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Key> keys;
};

/// Colours blended between keys, clamped at the ends; white without keys.
class Gradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keysInAnyOrder);

    /// "0:#ff0000 0.5:#ffff0080 1:#0f0"
    static Gradient Parse(std::string_view text);

    Color Evaluate(float time) const;
    std::span<const Key> Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
