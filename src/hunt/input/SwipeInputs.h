#pragma once

#include "hunt/input/MinigameInput.h"

// The controls without a face, which read how the finger moves and not where it is.
namespace vantel {

/// The finger's travel since the last frame.
class DragInput : public HeldInput, public DragHandler {
public:
    Vec2 GetInputVector() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { vector = pastVector = event.position; }
    void OnDrag(const PointerEvent& event) override { vector = event.position; }

protected:
    void OnLateFrame() override;
    /// In heights of the screen.
    Vec2 Travel() const;

    /// In screen pixels.
    Vec2 vector{0};
    Vec2 pastVector{0};

    VANTEL_FIELDS(DragInput, HeldInput);
};

/// Swipes add to a velocity, which dies away all the time.
class SwipeInput : public DragInput {
public:
    Vec2 GetInputVector() const override;
    /// A finger at rest does not count.
    bool IsInputPressed() const override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnLateFrame() override;
    /// The velocity that a swipe across the screen's height would give.
    virtual float Gain() const { return 3; }
    virtual bool IsDecaying() const { return true; }

    Vec2 velocity{0};

    VANTEL_FIELDS(SwipeInput, DragInput);
};

class SwipeBarInput final : public SwipeInput {
    VANTEL_FIELDS(SwipeBarInput, SwipeInput);
};

/// A stick that cannot be seen: each touch starts from rest, and the velocity holds until the finger lifts.
class InvisibleDynamicAnalogInput final : public SwipeInput {
public:
    void OnPointerDown(const PointerEvent& event) override;

private:
    float Gain() const override { return 12; }
    bool IsDecaying() const override { return !pressed; }

    VANTEL_FIELDS(InvisibleDynamicAnalogInput, SwipeInput);
};

}  // namespace vantel
