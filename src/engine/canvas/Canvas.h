#pragma once

#include <optional>

#include "engine/canvas/RectTransform.h"

namespace engine {

class Camera;

/// The root of a tree of graphics. It keeps itself in front of its camera, as large as the screen; without a camera it
/// stands at the origin, 10 units high, and is drawn after all cameras. Inside another canvas it only gives its
/// graphics an order of their own.
class Canvas final : public CanvasElement {
public:
    /// The outermost canvas around the object, if there is one.
    static Ref<Canvas> RootOf(const SceneObject& object);
    bool IsRoot() const { return RootOf(Host()) == this; }

    /// Higher orders are drawn later and hit first. A nested canvas without one has that of the canvas around it.
    int SortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool HasOwnOrder() const { return sortingOrder.has_value(); }

    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);

    /// Screen pixels for one canvas unit.
    float ScaleFactor() const;
    /// The screen's size in pixels.
    Vec2 PixelSize() const;

    /// Screen points are pixels from the bottom left.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const;

    /// Follows the screen, the scaler and the camera now. That also happens in every frame.
    void Fit();

private:
    void OnEnable() override;

    std::optional<int> sortingOrder;
    Ref<Camera> worldCamera;
    float planeDistance = 10;

    VANTEL_FIELDS(Canvas, Component, sortingOrder, worldCamera, planeDistance);
};

/// Decides how large a canvas unit is. A canvas without one behaves as with a new one.
class CanvasScaler final : public Component {
public:
    enum class Mode {
        Expand,  ///< The canvas is at least as large as the reference, on both axes.
        Match    ///< The canvas has the reference's width (0), its height (1), or something between.
    };
    VANTEL_NESTED_ENUM(Mode, Expand, Match);

    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    Vec2 ReferenceResolution() const { return referenceResolution; }
    float ScaleFactorFor(Vec2 screenSize) const;

private:
    Mode mode = Mode::Expand;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    VANTEL_FIELDS(CanvasScaler, Component, mode, referenceResolution, matchWidthOrHeight);
};

/// While this is disabled, nothing on or below its object can be hit. A canvas needs none to take input.
class GraphicRaycaster final : public Component {
    VANTEL_FIELDS(GraphicRaycaster, Component);
};

}  // namespace engine
