/*
 * Switches at a click and keeps a group to one: a toggle that goes on switches the others of its
 * group off before it reports its own change.
 */
#include "engine/canvas/controls/Toggle.h"

namespace engine {

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!CanBeUsed() || (isOn && group && !group->AllowsSwitchOff())) return;
    SetIsOn(!isOn);
}

void Toggle::OnFieldsChanged() {
    if (onObject) onObject->SetActive(isOn);
    if (offObject) offObject->SetActive(!isOn);
}

void Toggle::Set(bool value, bool notify) {
    if (std::exchange(isOn, value) == value) return;
    OnFieldsChanged();
    if (isOn && group) {
        for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Search::WithInactive)) {
            // Switching off skips this branch, so it spreads no further.
            if (other && other != this && other->group == group) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged(isOn);
}

}  // namespace engine
