#pragma once

#include <vector>

#include "core/Vantel.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace vantel {

class AmountDisplayer;

/// Steps through a list of values with a minus and a plus button.
class TwoButtonSelector : public Component {
public:
    /// The values run from `min` by `step`, and end with `max`. Throws unless the step is positive.
    void Setup(float min, float max, float step, float startValue, const std::vector<Callback<float>>& handlers = {});
    void Setup(std::vector<float> initialValues, int startIndex, const std::vector<Callback<float>>& handlers = {});

    Event<float> onValueChanged;

private:
    void Step(int by);
    void Show();

    Ref<Button> decrementButton;
    Ref<Button> incrementButton;
    Ref<AmountDisplayer> amount;
    std::vector<float> values;
    int currentIdx = 0;

    VANTEL_FIELDS(TwoButtonSelector, Component, decrementButton, incrementButton, amount);
};

/// A button that flips between an on and an off look.
class TwoStateToggleGroup : public Component {
public:
    /// `action` hears of later changes, not of the default state.
    void Setup(bool defaultState, Callback<bool> action = {});
    void SetActiveState() { SetState(true); }
    void SetInactiveState() { SetState(false); }
    void ChangeState() { SetState(!activeState); }
    bool ActiveState() const { return activeState; }

    Event<bool> onStateChanged;

private:
    void SetState(bool active);

    Ref<Button> toggle;
    Ref<SceneObject> onGraphics;
    Ref<SceneObject> offGraphics;
    bool activeState = false;

    VANTEL_FIELDS(TwoStateToggleGroup, Component, toggle, onGraphics, offGraphics);
};

/// An area to tap, with a mark that its screen shows or hides.
class AreaToggle : public Component {
public:
    void SetToggled(bool toggled);

    Ref<Button> toggleArea;

private:
    Ref<RectTransform> mark;

    VANTEL_FIELDS(AreaToggle, Component, toggleArea, mark);
};

}  // namespace vantel
