/*
 * Reads movement by comparing the finger's position with an earlier one. DragInput reports the
 * travel of one frame, while SwipeInput adds it up into a velocity.
 */
#include "hunt/input/SwipeInputs.h"

#include "engine/system/Screen.h"

namespace vantel {
namespace {

constexpr float dragGain = 3;
constexpr float slowestSwipe = 0.1f;
constexpr float decayPerSecond = 2;

}  // namespace

Vec2 DragInput::Travel() const {
    // Both axes are divided by the height, so equal travel counts equally in either direction.
    return (vector - pastVector) / Screen::Size().y;
}

Vec2 DragInput::GetInputVector() const {
    return Travel() * dragGain;
}

void DragInput::OnPointerDown(const PointerEvent& event) {
    pressed = true;
    vector = pastVector = event.position;
}

void DragInput::OnLateFrame() {
    // Listeners must be told first, since the next line makes the travel 0.
    MinigameInput::OnLateFrame();
    pastVector = vector;
}

Vec2 SwipeInput::GetInputVector() const {
    return ClampLength(velocity, 1);
}

bool SwipeInput::IsInputPressed() const {
    return pressed && glm::length(velocity) > slowestSwipe;
}

void SwipeInput::OnDrag(const PointerEvent& event) {
    vector = event.position;
    velocity = ClampLength(velocity + Travel() * Gain(), 1);
    // Keeps a second drag in the same frame from adding this travel again.
    pastVector = vector;
}

void SwipeInput::OnLateFrame() {
    DragInput::OnLateFrame();
    if (IsDecaying()) velocity -= Vec2(Sign(velocity.x), Sign(velocity.y)) * decayPerSecond * Time::UnscaledDelta();
}

void InvisibleDynamicAnalogInput::OnPointerDown(const PointerEvent& event) {
    SwipeInput::OnPointerDown(event);
    velocity = Vec2(0);
}

}  // namespace vantel
