#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// An sRGB colour with straight alpha, each part in 0..1. It starts as opaque white, which tints nothing.
struct Color {
    /// "#rgb", "#rrggbb" or "#rrggbbaa", optionally followed by an alpha; or three or four numbers.
    static Color Parse(std::string_view text);

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    /// "#rrggbbaa"
    std::string ToHex() const;

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

}  // namespace engine
