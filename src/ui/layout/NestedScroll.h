#pragma once

#include <optional>

#include "core/Vantel.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace engine {
class ScrollView;
}

namespace vantel {

/// Raises the drags of its object as events.
class ScrollCallbackHandler : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }

    Event<const PointerEvent&> onBeginDrag;
    Event<const PointerEvent&> onDrag;
    Event<const PointerEvent&> onEndDrag;

    VANTEL_FIELDS(ScrollCallbackHandler, Component);
};

/// Lets the scroll view on its object follow the drags of the views inside it: not at all for a short way, and then
/// faster than the finger.
class ParentScroll : public Component {
public:
    void OnBeginDrag(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);

private:
    void OnCreate() override;

    // The edge offsets are shares of the scrolling range, the minimum offsets shares of the screen.
    bool enableHorizontal = false;
    float horizontalMaxEdgeOffset = 0.15f;
    float horizontalMinOffset = 0.05f;
    bool enableVertical = false;
    float verticalMaxEdgeOffset = 0.15f;
    float verticalMinOffset = 0.05f;
    std::optional<Vec2> startPosition;
    Ref<ScrollView> scroll;

    VANTEL_FIELDS(ParentScroll, Component, enableHorizontal, horizontalMaxEdgeOffset, horizontalMinOffset,
                  enableVertical, verticalMaxEdgeOffset, verticalMinOffset);
};

/// Hands the drags of the scroll view on its object on to the nearest `ParentScroll` above it.
class NestedScroll : public Component {
    void OnCreate() override;

    Ref<ParentScroll> parentScroll;

    VANTEL_FIELDS(NestedScroll, Component);
};

}  // namespace vantel
