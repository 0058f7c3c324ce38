#pragma once

#include "engine/canvas/controls/Slider.h"
#include "hunt/input/MinigameInput.h"

// The controls that give one number, on both axes.
namespace vantel {

/// Rises to 1 while it is held, and sinks to 0 when it is not.
class ButtonInput final : public HeldInput {
public:
    Vec2 GetInputVector() const override { return Vec2(gravity); }

private:
    void OnFrame() override;

    float gravity = 0;

    VANTEL_FIELDS(ButtonInput, HeldInput);
};

/// From -1 to 1 along a slider, springing back to the middle when it is let go.
class VerticalSliderInput : public HeldInput {
public:
    Vec2 GetInputVector() const override { return Vec2(realSlider->Value() * 2 - 1); }

private:
    void OnFrame() override;

    /// The one under the finger, and the one that is seen following it.
    Ref<Slider> slider;
    Ref<Slider> realSlider;

    VANTEL_FIELDS(VerticalSliderInput, HeldInput, slider, realSlider);
};

class HorizontalSliderInput final : public VerticalSliderInput {
    VANTEL_FIELDS(HorizontalSliderInput, VerticalSliderInput);
};

class DiagonalSliderInput final : public VerticalSliderInput {
    VANTEL_FIELDS(DiagonalSliderInput, VerticalSliderInput);
};

}  // namespace vantel
