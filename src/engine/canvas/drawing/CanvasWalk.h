#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

namespace engine {

/// The way from an object's plane to the screen's pixels.
struct PlaneTransform {
    /// Depth is dropped, so a card that turns about an upright axis just gets narrower.
    static PlaneTransform Flattened(const Mat4& matrix) { return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])}; }

    Vec2 operator()(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The upright box around the transformed rectangle.
    Rect operator()(const Rect& rect) const;
    /// Nothing where the plane is seen edge-on or scaled to nothing.
    std::optional<Vec2> Undo(Vec2 screenPoint) const;
    float PixelsPerUnit() const { return std::max(glm::length(right), glm::length(up)); }
    bool operator==(const PlaneTransform&) const = default;

    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};
};

/// A graphic with all that its ancestors do to it.
struct CanvasItem {
    Graphic* graphic = nullptr;
    PlaneTransform toScreen;
    Rect clip;
    /// The innermost shape mask around it.
    Graphic* mask = nullptr;
    PlaneTransform maskToScreen;
    /// That of its groups; 0 also for a mask that is not shown.
    float alpha = 1;
    bool takesInput = true;
};

/// The graphics that share one sorting order, in tree order. Good until the hierarchy changes.
struct CanvasLayer {
    Canvas* canvas = nullptr;
    std::vector<CanvasItem> items;
};

/// Lists of items whose room may be used again, from layers of an earlier picture.
using SpareItemLists = std::vector<std::vector<CanvasItem>>;

/// Appends the layers of a root canvas: its own, and one for every nested canvas with an order of its own. A new layer
/// takes its list from `spare` where there is one.
void CollectLayers(Canvas& root, std::vector<CanvasLayer>& layers, SpareItemLists* spare = nullptr);

/// Nothing outside a canvas.
std::optional<PlaneTransform> ScreenTransformOf(const SceneObject& object);

}  // namespace engine
