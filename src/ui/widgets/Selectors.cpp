/*
 * Lets the player step through values or flip a state, and tells listeners of the result. The
 * selector's range setup builds a list and hands it to the list setup; each later step moves the
 * index, updates the buttons and the amount, and then raises the event. Setting up the selector
 * itself raises nothing.
 */
#include "ui/widgets/Selectors.h"

#include "engine/canvas/controls/Button.h"
#include "ui/texts/AmountDisplayer.h"

namespace vantel {

void TwoButtonSelector::Setup(float min, float max, float step, float startValue,
                              const std::vector<Callback<float>>& handlers) {
    std::vector<float> steps;
    float value = min;
    while (value < max) {
        // Also catches NaN and a step too small to change the float, which would otherwise loop
        // forever.
        if (!(value + step > value)) throw std::invalid_argument("a selector's step must be positive");
        steps.push_back(value);
        value += step;
    }
    // From 0 to 1 by 0.4 gives 0, 0.4, 0.8, 1, so the last step may be shorter.
    steps.push_back(max);
    int startIndex = 0;
    for (int i = 0; i < std::ssize(steps); ++i) {
        // Without a match the selector starts at the first value.
        if (Approximately(steps[i], startValue)) startIndex = i;
    }
    Setup(std::move(steps), startIndex, handlers);
}

void TwoButtonSelector::Setup(std::vector<float> initialValues, int startIndex,
                              const std::vector<Callback<float>>& handlers) {
    values = std::move(initialValues);
    currentIdx = startIndex;
    for (const Callback<float>& handler : handlers) onValueChanged.Add(handler);
    decrementButton->SetOnClick(this, [this] { Step(-1); });
    incrementButton->SetOnClick(this, [this] { Step(1); });
    Show();
}

void TwoButtonSelector::Step(int by) {
    // No bounds check here: the button at either end is disabled by `Show`.
    currentIdx += by;
    (by > 0 ? decrementButton : incrementButton)->SetInteractable(true);
    Show();
    onValueChanged(values.at(currentIdx));
}

void TwoButtonSelector::Show() {
    if (currentIdx == 0) decrementButton->SetInteractable(false);
    if (currentIdx == std::ssize(values) - 1) incrementButton->SetInteractable(false);
    amount->SetAmount(values.at(currentIdx));
}

void TwoStateToggleGroup::Setup(bool defaultState, Callback<bool> action) {
    toggle->SetOnClick(this, &TwoStateToggleGroup::ChangeState);
    // Runs before `action` is added, which therefore misses this call; listeners added earlier do
    // hear it.
    SetState(defaultState);
    if (action) onStateChanged.Add(std::move(action));
}

void TwoStateToggleGroup::SetState(bool active) {
    activeState = active;
    if (onGraphics) onGraphics->SetActive(active);
    if (offGraphics) offGraphics->SetActive(!active);
    onStateChanged(active);
}

void AreaToggle::SetToggled(bool toggled) {
    mark->Host().SetActive(toggled);
}

}  // namespace vantel
