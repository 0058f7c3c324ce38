/*
 * Answers questions about the screen from the layers of items that CanvasSystem holds, or from one
 * object's screen transform. Nothing is stored here, so each call to Raycast or Visible walks the
 * layers again.
 */
#include "engine/canvas/Canvases.h"

#include <algorithm>

#include "engine/base/Services.h"
#include "engine/canvas/drawing/CanvasSystem.h"

namespace engine {

std::vector<Ref<Graphic>> Canvases::Raycast(Vec2 screenPoint) {
    std::vector<Ref<Graphic>> hits;
    for (const CanvasLayer& layer : Services::Get<CanvasSystem>().Layers()) {
        for (const CanvasItem& item : layer.items) {
            if (!item.takesInput || !item.graphic->IsRaycastTarget() || !item.clip.Contains(screenPoint)) continue;
            // The clip is tested in screen space, but the hit rectangle lies in the object's
            // space. An item whose transform cannot be undone takes no hit.
            const auto local = item.toScreen.Undo(screenPoint);
            if (local && item.graphic->HitRect().Contains(*local)) hits.emplace_back(item.graphic);
        }
    }
    // Items come in drawing order, so the last hit is the topmost.
    std::ranges::reverse(hits);
    return hits;
}

std::vector<VisibleGraphic> Canvases::Visible() {
    std::vector<VisibleGraphic> visible;
    for (const CanvasLayer& layer : Services::Get<CanvasSystem>().Layers()) {
        for (const CanvasItem& item : layer.items) {
            const Rect shown = item.toScreen(item.graphic->Rectangle().LocalRect()).Intersection(item.clip);
            // The three alphas multiply: 0.5, 0.5 and 1 give 0.25, and a zero in one of them
            // leaves the graphic out.
            const float alpha = item.alpha * item.graphic->GetColor().a * item.graphic->Tint().a;
            if (alpha > 0 && !shown.IsEmpty()) visible.push_back({item.graphic, shown, alpha});
        }
    }
    return visible;
}

std::optional<Vec2> Canvases::ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    const auto toScreen = ScreenTransformOf(object);
    return toScreen ? toScreen->Undo(screenPoint) : std::nullopt;
}

Rect Canvases::ScreenRect(const RectTransform& rectangle) {
    const auto toScreen = ScreenTransformOf(rectangle.Host());
    return toScreen ? (*toScreen)(rectangle.LocalRect()) : Rect{Vec2(0), Vec2(0)};
}

void Canvases::ForceUpdate() {
    Services::Get<CanvasSystem>().Update();
}

}  // namespace engine
