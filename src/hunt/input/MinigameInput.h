#pragma once

#include "core/Vantel.h"
#include "engine/canvas/controls/PointerEvent.h"

namespace vantel {

/// Shortens a vector that is longer than that.
inline Vec2 ClampLength(Vec2 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

/// Base of the touch controls with which the player steers the aim.
class MinigameInput : public Component, public PressHandler {
public:
    /// x runs right and y up. It is no longer than 1, or than 2 for a stick that may be pulled beyond its rim.
    virtual Vec2 GetInputVector() const = 0;
    virtual bool IsInputPressed() const = 0;

    /// Either may be empty. They hear of changes late in the frame.
    void RegisterListener(Callback<bool> onPressedChanged, Callback<Vec2> onVectorChanged);
    void ClearListeners();

protected:
    void OnLateFrame() override;

private:
    Event<bool> pressedEvents;
    Event<Vec2> vectorEvents;
    Vec2 lastVector{0};
    bool lastInputPressed = false;

    VANTEL_FIELDS(MinigameInput, Component);
};

/// Base of the controls that are pressed for as long as a finger is down.
class HeldInput : public MinigameInput {
public:
    bool IsInputPressed() const override { return pressed; }
    void OnPointerDown(const PointerEvent& /*event*/) override { pressed = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { pressed = false; }

protected:
    bool pressed = false;

    VANTEL_FIELDS(HeldInput, MinigameInput);
};

}  // namespace vantel
