/*
 * Moves the content by adding to its anchored position, and compares its edges with the viewport's
 * in the viewport's space. While a drag lasts, OnDrag places the content and OnLateFrame only
 * estimates its speed; otherwise OnLateFrame lets Coast carry that speed on. The wheel merely sets
 * a speed for Coast. OnDrag and Coast both ask Overshoot how far an edge has come in, and the
 * movement mode decides what follows.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/Canvases.h"

namespace engine {
namespace {

/// In canvas units a second.
constexpr float restingSpeed = 1;
/// In canvas units.
constexpr float negligible = 0.01f;
/// How quickly the velocity follows the finger, a second.
constexpr float velocityResponse = 20;
constexpr float rubberStiffness = 0.55f;

/// How far the content follows a finger that is `stretch` past its end: ever less, and never a whole view.
float Rubber(float stretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 550, a stretch of 100 gives 0.1 and so moves 50; a stretch of 1000 gives 1
    // and moves 275, half the view.
    const float give = std::abs(stretch) * rubberStiffness / viewSize;
    return Sign(stretch) * viewSize * give / (give + 1);
}

}  // namespace

Rect ScrollView::ContentBounds() const {
    const Rect bounds = content->BoundsIn(Viewport().Host());
    // Content 60 high in a view of 100 lacks 40; with its pivot at the top, all 40 go below, so a
    // short list rests at the top.
    const Vec2 lacking = glm::max(Viewport().Size() - bounds.Size(), Vec2(0));
    return {bounds.min - lacking * content->Pivot(), bounds.max + lacking * (1.0f - content->Pivot())};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    if (movement == Movement::Unrestricted) return {};
    const Rect& view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    // At most one of the two terms counts on an axis, as the bounds are never smaller than the
    // view. If a view from 0 to 100 would show content from 30 to 330, the result is -30.
    Vec2 back = glm::min(view.min - (bounds.min + shift), Vec2(0)) + glm::max(view.max - (bounds.max + shift), Vec2(0));
    for (const RectAxis axis : {Horizontal, Vertical}) {
        if (std::abs(back[axis]) < negligible) back[axis] = 0;
    }
    return back * Axes();
}

void ScrollView::Shift(Vec2 by) {
    content->SetAnchoredPosition(content->AnchoredPosition() + by);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect& view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 position;
    for (const RectAxis axis : {Horizontal, Vertical}) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        const float before = view.min[axis] - bounds.min[axis];
        position[axis] = hidden > negligible ? before / hidden : static_cast<float>(before > negligible);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(Horizontal, position.x);
    SetNormalizedPosition(Vertical, position.y);
}

void ScrollView::SetNormalizedPosition(RectAxis axis, float position) {
    const Rect& view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 shift;
    shift[axis] = view.min[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.min[axis];
    if (!std::isfinite(shift[axis]) || std::abs(shift[axis]) < negligible) return;
    Shift(shift);
    velocity[axis] = 0;
}

bool ScrollView::OnPrepareDrag(const PointerEvent& /*event*/) {
    StopMovement();
    return false;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto point = Canvases::ScreenToLocal(Viewport().Host(), event.position);
    if (!point || !content || !IsActiveAndEnabled()) return;
    dragging = true;
    dragStartPoint = *point;
    dragStartContent = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto point = Canvases::ScreenToLocal(Viewport().Host(), event.position);
    if (!point || !dragging) return;
    // Worked out from the start of the drag rather than from the last move, so that the rubber is
    // applied to the finger's whole path and not to its own result.
    Vec2 shift = (dragStartContent + *point - dragStartPoint - content->AnchoredPosition()) * Axes();
    const Vec2 back = Overshoot(shift);
    shift += back;
    if (movement == Movement::Elastic)
        shift -= Vec2(Rubber(back.x, Viewport().Width()), Rubber(back.y, Viewport().Height()));
    Shift(shift);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (dragging) return;
    // Most mice have one wheel, which then serves a sideways list too.
    const Vec2 turn = vertical ? -event.wheel : Vec2(event.wheel.y - event.wheel.x, 0);
    const Vec2 push = turn * Axes() * wheelSpeed;
    OnBeginDrag(event);
    velocity = glm::dot(velocity, push) > 0 ? velocity + push : push;
    OnEndDrag(event);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = Overshoot({});
    Vec2 shift;
    for (const RectAxis axis : {Horizontal, Vertical}) {
        float& speed = velocity[axis];
        if (movement == Movement::Elastic && back[axis] != 0) {
            // A critically damped spring, solved exactly over the step.
            const float frequency = 2 / std::max(elasticity, seconds);
            const float decay = std::exp(-frequency * seconds);
            const float drift = (speed - frequency * back[axis]) * seconds;
            // With an elasticity of 0.1 and a step of 1/60, the frequency is 20 and the decay
            // 0.72: content that rests 100 past its edge comes back by about 4.5 in the first
            // step.
            shift[axis] = back[axis] + (drift - back[axis]) * decay;
            speed = (speed - frequency * drift) * decay;
        } else {
            // The power makes the slowing independent of the frame rate: two steps of half a
            // second slow as much as one of a second.
            speed *= inertia ? std::pow(decelerationRate, seconds) * Axes()[axis] : 0;
            shift[axis] = speed * seconds;
        }
        if (std::abs(speed) < restingSpeed) speed = 0;
    }
    if (movement == Movement::Clamped) shift += Overshoot(shift);
    if (shift != Vec2(0)) Shift(shift);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    if (!dragging) {
        Coast(seconds);
    } else if (inertia) {
        // Blended rather than taken over, so that one uneven frame does not decide the fling; with
        // a step of 1/60, a third of the new speed goes in.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * velocityResponse);
    }

    const Rect bounds = content->BoundsIn(Viewport().Host());
    const auto differ = [](const Rect& a, const Rect& b) {
        return glm::distance(a.min, b.min) + glm::distance(a.max, b.max) > negligible;
    };
    lastPosition = content->AnchoredPosition();
    if (!differ(bounds, lastContentBounds) && !differ(Viewport().LocalRect(), lastViewBounds)) return;
    // Replaced only when a change is reported, so that a creep too slow to show in one frame adds
    // up until it does.
    lastContentBounds = bounds;
    lastViewBounds = Viewport().LocalRect();
    onValueChanged(NormalizedPosition());
}

}  // namespace engine
