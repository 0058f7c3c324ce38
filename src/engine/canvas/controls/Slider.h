#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// A number that is set by dragging, from left to right or from the bottom up. The fill and the handle move within
/// their parents' rectangles.
class Slider : public Control, public DragHandler {
public:
    float Value() const { return value; }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float lowest, float highest);

    /// The rectangle along which the value runs.
    RectTransform& Track() const;

    void OnPointerDown(const PointerEvent& event) override;
    bool OnPrepareDrag(const PointerEvent& /*event*/) override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnFieldsChanged() override;

    Event<float> onValueChanged;

private:
    void Set(float newValue, bool notify);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool vertical = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;

    VANTEL_FIELDS(Slider, Control, minValue, maxValue, value, wholeNumbers, vertical, fill, handle);
};

}  // namespace engine
