/*
 * Reads a rectangle from four numbers and finds the axis-aligned box around a transformed one.
 */
#include "engine/math/Geometry.h"

#include <stdexcept>

#include "engine/base/Strings.h"

namespace engine {

Rect Rect::Parse(std::string_view text) {
    const auto words = Words(text);
    if (words.size() != 4) throw std::invalid_argument("a rectangle is \"x y width height\"");
    return FromSize({ParseFloat(words[0]), ParseFloat(words[1])}, {ParseFloat(words[2]), ParseFloat(words[3])});
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Otherwise an empty box would turn into a point at the matrix's translation.
    if (IsEmpty()) return {};
    // Absolute columns add up the reach along each axis: size (2, 1, 1) turned 90 degrees about z
    // becomes (1, 2, 1).
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return FromCenter(TransformPoint(matrix, Center()), reach * Size());
}

}  // namespace engine
