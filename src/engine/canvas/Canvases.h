#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"

namespace engine {

/// A graphic that can be seen, and where.
struct VisibleGraphic {
    Ref<Graphic> graphic;
    /// What the masks and the screen leave of its rectangle.
    Rect screenRect;
    /// With that of its groups.
    float alpha = 1;
};

/// Questions to all canvases together. None of them needs a picture. Screen points are pixels from the bottom left.
class Canvases {
public:
    /// The raycast targets under a point, topmost first. Left out is whatever is masked there, awaits destruction, or
    /// lies below a disabled raycaster or a group that blocks no raycasts.
    static std::vector<Ref<Graphic>> Raycast(Vec2 screenPoint);
    /// In the order of drawing.
    static std::vector<VisibleGraphic> Visible();

    /// The point in the object's own space; nothing outside a canvas, or where the object is scaled to nothing.
    static std::optional<Vec2> ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
    /// The upright box around the rectangle, masks aside; empty outside a canvas.
    static Rect ScreenRect(const RectTransform& rectangle);

    /// Fits every canvas to the screen and runs every layout that is due, without waiting for the frame to do so.
    static void ForceUpdate();
};

}  // namespace engine
