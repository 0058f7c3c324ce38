#pragma once

#include <string_view>

#include "engine/base/Fields.h"
#include "engine/math/Geometry.h"

namespace engine {

class ValueSource;
template <class T>
struct ValueFormat;

/// The index of an axis in a `Vec2`.
enum RectAxis { Horizontal = 0, Vertical = 1 };

/// One of nine places in a rectangle. Templates write "top-left", "top", "left", "center" and so on.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct ValueFormat<TextAnchor> {
    static void Read(TextAnchor& anchor, const ValueSource& source);
};

/// The place as fractions from the top left corner: 0, 0.5 or 1 on each axis.
Vec2 AlignmentOf(TextAnchor anchor);

/// A point of a rectangle as fractions from its bottom left corner, from a place's name or from two numbers.
Vec2 ParseRectPoint(std::string_view text);

/// A distance from each edge of a rectangle.
struct Padding {
    /// "all", "horizontal vertical" or "left top right bottom".
    static Padding Parse(std::string_view text);

    Vec2 BottomLeft() const { return {left, bottom}; }
    Vec2 TopRight() const { return {right, top}; }
    /// Both edges of each axis together.
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + BottomLeft(), rect.max - TopRight()}; }
    Padding Scaled(Vec2 by) const { return {left * by.x, top * by.y, right * by.x, bottom * by.y}; }
    bool operator==(const Padding&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

}  // namespace engine
