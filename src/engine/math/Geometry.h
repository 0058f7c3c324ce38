/*
 * Describes rectangles and boxes by their lowest and highest corners, and rays by origin and
 * direction. Sizes and centres are computed from the corners on demand, so nothing has to be kept
 * in step. Crossed corners mean empty, which Rect's Intersection and the starting state of Bounds
 * make use of.
 */
#pragma once

#include <limits>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

/// An upright rectangle; y grows upwards.
struct Rect {
    /// "x y width height"
    static Rect Parse(std::string_view text);
    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    // The upper edges are left out, so a point on the border of two adjoining rectangles lies in
    // just one of them.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // Rectangles that lie apart give crossed corners; those that merely touch give zero width or
    // height. IsEmpty is true for both.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;

    Vec2 min;
    Vec2 max;
};

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    // A box around a single point is not empty, though its size is 0.
    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }

    bool Contains(Vec3 point) const { return glm::min(point, min) == min && glm::max(point, max) == max; }
    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;

    // With these crossed limits the first point encapsulated becomes both corners, and merging in
    // an empty box changes nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

struct Ray {
    // `direction` need not have unit length; `distance` is still measured in units of space.
    Vec3 PointAt(float distance) const { return origin + Normalized(direction) * distance; }

    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

}  // namespace engine
