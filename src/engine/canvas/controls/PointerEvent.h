#pragma once

#include "engine/scene/SceneObject.h"

// A component takes pointer events by deriving from these interfaces. An event goes to the graphic that was hit or, if
// nothing on its object takes that kind, to the nearest ancestor that does; there it reaches every enabled handler.
namespace engine {

/// One finger, or the mouse, at one moment. Positions are screen pixels from the bottom left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// In notches, for `OnWheel`.
    Vec2 wheel{0};
    /// The object under the pointer now.
    Ref<SceneObject> hit;
    bool dragging = false;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the finger is by then; also when a drag of something else takes the finger over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;

    /// The finger went down and came up on this object.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, these reach the object under the pointer and all of its ancestors.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;

    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// A finger has come down that may start a drag. True starts it at the first movement, however small.
    virtual bool OnPrepareDrag(const PointerEvent& /*event*/) { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace engine
