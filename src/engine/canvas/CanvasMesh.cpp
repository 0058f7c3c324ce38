/*
 * Collects triangles as shared vertices plus indices, and cuts convex polygons along lines. A
 * triangle can be taken out as a `CanvasPolygon`, cut to a rectangle and added to a mesh again as
 * a fan.
 */
#include "engine/canvas/CanvasMesh.h"

#include <algorithm>
#include <tuple>

namespace engine {

void CanvasMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void CanvasMesh::AddQuad(const Rect& position, Color color, const Rect& uv) {
    // Taken before the corners are added, since indices count from the start of the whole mesh.
    // The corners run around the quad from `min`, and the two triangles share the diagonal between
    // `min` and `max`.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({position.min, color, uv.min});
    vertices.push_back({{position.min.x, position.max.y}, color, {uv.min.x, uv.max.y}});
    vertices.push_back({position.max, color, uv.max});
    vertices.push_back({{position.max.x, position.min.y}, color, {uv.max.x, uv.min.y}});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void CanvasMesh::AddPolygon(const CanvasPolygon& polygon) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.Corners().begin(), polygon.Corners().end());
    // A fan around the first corner: five corners give three triangles, fewer than three give
    // none. It fills the shape properly only if that is convex.
    for (std::uint32_t i = 2; i < polygon.Corners().size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

CanvasPolygon CanvasMesh::Triangle(std::size_t index) const {
    return {vertices[indices[3 * index]], vertices[indices[3 * index + 1]], vertices[indices[3 * index + 2]]};
}

Rect CanvasMesh::Bounds() const {
    if (vertices.empty()) return {Vec2(0), Vec2(0)};
    // Starts at a vertex rather than at zero, so that the origin is not drawn into the bounds.
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const CanvasVertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

// Keeps the side of the line through `point` to which `inward` points. A polygon wholly inside or
// touching the line stays untouched; one wholly outside ends with no corners.
void CanvasPolygon::Cut(Vec2 point, Vec2 inward) {
    const auto depthOf = [&](const CanvasVertex& corner) { return glm::dot(corner.position - point, inward); };
    if (std::ranges::all_of(Corners(), [&](const CanvasVertex& corner) { return depthOf(corner) >= 0; })) return;

    // The corners are overwritten while the old ones are still being read, hence the copy.
    const CanvasPolygon whole = *this;
    count = 0;
    const auto add = [&](const CanvasVertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    };
    for (std::size_t i = 0; i < whole.count; ++i) {
        const CanvasVertex& from = whole.corners[i];
        const CanvasVertex& to = whole.corners[(i + 1) % whole.count];
        if (depthOf(from) > 0) add(from);
        if ((depthOf(from) > 0) == (depthOf(to) > 0)) continue;
        // Always measured from the inner end, so that two triangles cut their shared side at the very same point.
        const auto& [inner, outer] = depthOf(from) > 0 ? std::tie(from, to) : std::tie(to, from);
        // The inner depth is above zero and the outer at most zero, so the divisor is positive.
        // Depths 3 and -1 give 0.75. `edge` and `ramp` are not blended but come from the inner
        // corner.
        const float t = depthOf(inner) / (depthOf(inner) - depthOf(outer));
        add({Lerp(inner.position, outer.position, t), Lerp(inner.color, outer.color, t), Lerp(inner.uv, outer.uv, t),
             inner.edge, inner.ramp});
    }
}

void CanvasPolygon::Cut(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

}  // namespace engine
