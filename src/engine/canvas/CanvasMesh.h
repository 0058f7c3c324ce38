#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Texture;

struct CanvasVertex {
    Vec2 position{0};
    Color color;
    /// 0..1 across the graphic's picture.
    Vec2 uv{0};
    /// For distance fields: the value at which the shape ends, and over how many units the values go from 0 to 1.
    /// A ramp of 0 means a plain picture.
    float edge = 0.5f;
    float ramp = 0;
};

/// What is left of a triangle after straight cuts.
class CanvasPolygon {
public:
    CanvasPolygon(const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c) : corners{a, b, c} {}

    /// Keeps the side of the line through `point` to which `inward` points.
    void Cut(Vec2 point, Vec2 inward);
    void Cut(const Rect& rect);
    std::span<const CanvasVertex> Corners() const { return {corners.data(), count}; }

private:
    /// A cut adds one corner at most, and a rectangle and a mask's triangle make seven cuts.
    std::array<CanvasVertex, 10> corners;
    std::size_t count = 3;
};

/// The triangles of one graphic, in its object's space.
struct CanvasMesh {
    void Clear();
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Its corners are bottom left, top left, top right and bottom right.
    void AddQuad(const Rect& position, Color color, const Rect& uv = {Vec2(0), Vec2(1)});
    void AddPolygon(const CanvasPolygon& polygon);

    std::size_t TriangleCount() const { return indices.size() / 3; }
    CanvasPolygon Triangle(std::size_t index) const;
    Rect Bounds() const;

    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A part of a texture. Its colours are multiplied by their alpha.
struct TextureRegion {
    std::shared_ptr<Texture> texture;
    Rect uv{Vec2(0), Vec2(1)};
};

}  // namespace engine
