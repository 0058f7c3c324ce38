#include "hunt/input/MinigameInput.h"

#include "engine/canvas/controls/PointerRouter.h"

namespace vantel {
namespace {

constexpr float smallestChange = 1e-5f;

}  // namespace

void MinigameInput::RegisterListener(Callback<bool> onPressedChanged, Callback<Vec2> onVectorChanged) {
    if (onPressedChanged) pressedEvents.Add(std::move(onPressedChanged));
    if (onVectorChanged) vectorEvents.Add(std::move(onVectorChanged));
}

void MinigameInput::ClearListeners() {
    pressedEvents.Clear();
    vectorEvents.Clear();
}

void MinigameInput::OnLateFrame() {
    // A finger put down while the weapon was still zooming in, before this control came up under it, steers at once.
    if (!IsInputPressed()) PointerRouter::HandHeldFingerTo(Ref(&Host()));
    if (pressedEvents.Count() > 0 && IsInputPressed() != lastInputPressed) {
        lastInputPressed = IsInputPressed();
        pressedEvents(lastInputPressed);
    }
    if (vectorEvents.Count() > 0 && glm::distance(GetInputVector(), lastVector) >= smallestChange) {
        lastVector = GetInputVector();
        vectorEvents(lastVector);
    }
}

}  // namespace vantel
