/*
 * Fits a root canvas to its screen and converts points between world and screen. Camera, scaler
 * and conversions are looked up on the outermost canvas, so a nested canvas answers as its root
 * does. `Fit` sets the rectangle to the pixel size divided by the scale factor, then places and
 * scales the object so that it fills the camera's view at `planeDistance`. Enabling a canvas adds
 * it to the `CanvasSystem` and fits it at once.
 */
#include "engine/canvas/Canvas.h"

#include "engine/base/Services.h"
#include "engine/canvas/drawing/CanvasSystem.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"

namespace engine {

namespace {
constexpr float heightWithoutCamera = 10;  // world units
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const RectTransform* rectangle = RectTransform::Of(*at);
        // The walk goes on to the top and overwrites earlier finds, which leaves the outermost
        // canvas.
        if (Canvas* canvas = rectangle ? rectangle->GetParts().canvas : at->GetComponent<Canvas>().Get()) root = canvas;
    }
    return root;
}

int Canvas::SortingOrder() const {
    if (sortingOrder) return *sortingOrder;
    const Ref<Canvas> outer = Host().Parent() ? Host().Parent()->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->SortingOrder() : 0;
}

Ref<Camera> Canvas::WorldCamera() const {
    return RootOf(Host())->worldCamera;
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    // On a nested canvas this is only stored: `WorldCamera` reads the root's, and `Fit` returns
    // early.
    worldCamera = camera;
    Fit();
}

Vec2 Canvas::PixelSize() const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->PixelSize() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootOf(Host())->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(PixelSize()) : CanvasScaler().ScaleFactorFor(PixelSize());
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    // The root's pivot is its middle, so its local origin lies at half the pixel size: (960, 540)
    // on a screen of 1920 by 1080.
    return Vec2(RootOf(Host())->Host().InverseTransformPoint(world)) * ScaleFactor() + PixelSize() * 0.5f;
}

Vec3 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return RootOf(Host())->Host().TransformPoint({(screenPoint - PixelSize() * 0.5f) / ScaleFactor(), 0});
}

void Canvas::Fit() {
    RectTransform& rectangle = Rectangle();
    if (!IsRoot()) return;
    const Vec2 size = PixelSize() / ScaleFactor();
    rectangle.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rectangle.SetPivot(Vec2(0.5f));
    rectangle.SetSizeDelta(size);

    Vec3 position(0);
    Quat rotation(1, 0, 0, 0);
    float height = heightWithoutCamera;
    if (worldCamera) {
        position = worldCamera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        rotation = worldCamera->Host().Rotation();
        // Twice the distance from the middle of the view to its top edge, in world units at that
        // depth.
        height = 2 * glm::distance(position, worldCamera->ViewportToWorldPoint({0.5f, 1, planeDistance}));
    }
    // World units for one canvas unit: 10 / 1080 when there is no camera and the canvas is 1080
    // high.
    Vec3 scale(height / size.y);
    if (const Ref<SceneObject> parent = Host().Parent()) {
        // The placement so far is in world space, but is set relative to the parent. A parent with
        // zero height scale is left out to avoid dividing by it.
        position = parent->InverseTransformPoint(position);
        rotation = glm::inverse(parent->Rotation()) * rotation;
        if (parent->WorldScale().y != 0) scale /= parent->WorldScale().y;
    }
    // `Fit` runs every frame, so an unchanged placement is not set again.
    if (position != Host().LocalPosition() || rotation != Host().LocalRotation() || scale != Host().LocalScale()) {
        Host().SetLocalPlacement(position, rotation, scale);
    }
}

void Canvas::OnEnable() {
    Services::Get<CanvasSystem>().Add(this);
    Fit();
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / glm::max(referenceResolution, Vec2(1));
    if (mode == Mode::Expand) return std::min(ratio.x, ratio.y);
    // Blending logarithms treats doubling and halving as equals: ratios 2 and 0.5 at 0.5 give 1,
    // where a plain average would give 1.25.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

}  // namespace engine
