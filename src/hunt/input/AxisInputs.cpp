/*
 * Moves each control's value a little every frame, so that readings ramp instead of jumping.
 */
#include "hunt/input/AxisInputs.h"

namespace vantel {
namespace {

// All a second.
constexpr float buttonRise = 8;
constexpr float buttonFall = 3;
constexpr float sliderFollow = 10;
constexpr float sliderReturn = 7.5f;

}  // namespace

void ButtonInput::OnFrame() {
    // From 0 to 1 takes 0.125 seconds, and back about 0.33.
    gravity = Clamp01(gravity + (pressed ? buttonRise : -buttonFall) * Time::UnscaledDelta());
}

void VerticalSliderInput::OnFrame() {
    const float share = (pressed ? sliderFollow : sliderReturn) * Time::UnscaledDelta();
    // The middle, 0.5, reads as 0.
    realSlider->SetValue(Lerp(realSlider->Value(), pressed ? slider->Value() : 0.5f, share));
}

}  // namespace vantel
