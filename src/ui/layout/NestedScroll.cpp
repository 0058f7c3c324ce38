/*
 * Moves an outer scroll view by drags on an inner one. NestedScroll subscribes the ParentScroll
 * above it to the events of a ScrollCallbackHandler on its own object. ParentScroll keeps where
 * the drag began, alters the pointer's position on the enabled axes, passes the event to its
 * ScrollView, and then limits how far that may leave its range.
 */
#include "ui/layout/NestedScroll.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/system/Screen.h"

namespace vantel {

namespace {
/// What is added to the finger's travel, as a share of it.
constexpr float extraTravel = 1.5f;
}  // namespace

void ParentScroll::OnCreate() {
    scroll = GetComponent<ScrollView>();
}

void ParentScroll::OnBeginDrag(const PointerEvent& event) {
    startPosition = event.position;
    scroll->OnBeginDrag(event);
}

void ParentScroll::OnDrag(const PointerEvent& event) {
    if (!startPosition) return;
    const std::array enabledAxes{enableHorizontal, enableVertical};
    const Vec2 minOffset = Vec2(horizontalMinOffset, verticalMinOffset) * Screen::Size();
    const Vec2 maxEdgeOffset(horizontalMaxEdgeOffset, verticalMaxEdgeOffset);

    PointerEvent handedOn = event;
    for (const RectAxis axis : {Horizontal, Vertical}) {
        if (!enabledAxes[axis]) continue;
        const float travel = event.position[axis] - (*startPosition)[axis];
        // Up to the minimum the travel is taken back, so the view sees the finger still at its
        // start; beyond it the travel counts 2.5 times. On a screen 2000 wide with 0.05 the
        // minimum is 100: a travel of 60 gives 0, one of 200 gives 500.
        handedOn.position[axis] += std::abs(travel) > minOffset[axis] ? extraTravel * travel : -travel;
    }
    scroll->OnDrag(handedOn);

    for (const RectAxis axis : {Horizontal, Vertical}) {
        const float position = scroll->NormalizedPosition()[axis];
        const float allowed = Clamp(position, -maxEdgeOffset[axis], 1 + maxEdgeOffset[axis]);
        if (enabledAxes[axis] && allowed != position) scroll->SetNormalizedPosition(axis, allowed);
    }
}

void ParentScroll::OnEndDrag(const PointerEvent& event) {
    startPosition.reset();
    scroll->OnEndDrag(event);
}

void NestedScroll::OnCreate() {
    if (Host().Parent()) parentScroll = Host().Parent()->GetComponentInParent<ParentScroll>();
    if (!parentScroll) return;
    const auto handler = Host().GetOrAddComponent<ScrollCallbackHandler>();
    handler->onBeginDrag.Add(parentScroll, &ParentScroll::OnBeginDrag);
    handler->onDrag.Add(parentScroll, &ParentScroll::OnDrag);
    handler->onEndDrag.Add(parentScroll, &ParentScroll::OnEndDrag);
}

}  // namespace vantel
