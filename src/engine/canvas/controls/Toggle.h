#pragma once

#include "engine/canvas/controls/Control.h"

namespace engine {

/// Lets one at most of the toggles that name it be on; they lie on or below its object.
class ToggleGroup final : public Component {
public:
    /// Whether a click may switch off the one that is on.
    bool AllowsSwitchOff() const { return allowSwitchOff; }

private:
    bool allowSwitchOff = false;

    VANTEL_FIELDS(ToggleGroup, Component, allowSwitchOff);
};

/// A control that a click switches on and off.
class Toggle : public Control, public ClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(Ref<ToggleGroup> value) { group = value; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnFieldsChanged() override;

    Event<bool> onValueChanged;

private:
    void Set(bool value, bool notify);

    bool isOn = false;
    /// Each is active in its state only.
    Ref<SceneObject> onObject;
    Ref<SceneObject> offObject;
    Ref<ToggleGroup> group;

    VANTEL_FIELDS(Toggle, Control, isOn, onObject, offObject, group);
};

}  // namespace engine
