#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace engine {

/// Lets a finger or the wheel move `content` behind `viewport`. It does not clip: a `RectMask` does.
class ScrollView : public CanvasElement, public DragHandler, public WheelHandler {
public:
    /// What happens at the content's edges.
    enum class Movement { Unrestricted, Elastic, Clamped };
    VANTEL_NESTED_ENUM(Movement, Unrestricted, Elastic, Clamped);

    Ref<RectTransform> Content() const { return content; }
    /// The view's own rectangle unless the template names another.
    RectTransform& Viewport() const { return viewport ? *viewport : Rectangle(); }

    bool IsHorizontal() const { return horizontal; }
    bool IsVertical() const { return vertical; }
    void SetHorizontal(bool value) { horizontal = value; }
    void SetVertical(bool value) { vertical = value; }
    void SetMovement(Movement value) { movement = value; }
    bool IsDragging() const { return dragging; }

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }

    /// 0 shows the content's left or bottom end and 1 its right or top end; overscroll lies beyond those.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(RectAxis axis, float position);

    bool OnPrepareDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A turn of the wheel is a fling: a drag begins, and ends with a velocity.
    void OnWheel(const PointerEvent& event) override;

    /// With the normalised position, late in each frame in which the content or the viewport moved or changed its size.
    Event<Vec2> onValueChanged;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// 1 on each axis that scrolls.
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// In the viewport's space, grown around its pivot to the viewport's size if it is smaller.
    Rect ContentBounds() const;
    /// What would have to be added to `shift` for the content to cover the viewport again.
    Vec2 Overshoot(Vec2 shift) const;
    void Shift(Vec2 by);
    void Coast(float seconds);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Roughly how many seconds the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that a fling still has after a second.
    float decelerationRate = 0.135f;
    /// Canvas units a second for each notch.
    float wheelSpeed = 900;

    Vec2 velocity{0};
    bool dragging = false;
    Vec2 dragStartPoint{0};
    Vec2 dragStartContent{0};
    Vec2 lastPosition{0};
    Rect lastContentBounds;
    Rect lastViewBounds;

    VANTEL_FIELDS(ScrollView, Component, content, viewport, horizontal, vertical, movement, elasticity, inertia,
                  decelerationRate, wheelSpeed);
};

}  // namespace engine
