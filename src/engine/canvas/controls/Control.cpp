/*
 * Turns pointer events into the pressed and hovered flags, and these into a tint and a scale.
 * Changes of state end in `RefreshLook`, which works out the tint afresh and stops if it is
 * already shown.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"

namespace engine {

void Control::SetInteractable(bool value) {
    interactable = value;
    RefreshLook();
}

bool Control::CanBeUsed() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Host());
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    SetPressed(CanBeUsed());
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    SetPressed(false);
}

void Control::OnPointerEnter(const PointerEvent& /*event*/) {
    hovered = CanBeUsed();
    RefreshLook();
}

void Control::OnPointerExit(const PointerEvent& /*event*/) {
    hovered = false;
    RefreshLook();
}

void Control::OnDisable() {
    hovered = false;
    SetPressed(false);
}

void Control::SetPressed(bool value) {
    // Scales only when the flag really changes, so repeated releases leave the object alone.
    if (std::exchange(pressed, value) != value && pressVisual)
        pressVisual->SetLocalScale(Vec3(pressed ? pressedScale : 1));
    RefreshLook();
}

void Control::RefreshLook() {
    // Later lines win: out of use beats pressed, and pressed beats hovered.
    Color tint = hovered ? hoverTint : Color::White();
    if (pressed) tint = pressedTint;
    if (!interactable) tint = disabledTint;
    if (std::exchange(shownTint, tint) == tint) return;

    if (targetGraphic) targetGraphic->SetTint(tint);
    if (!tintAll) return;
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Search::WithInactive)) graphic->SetTint(tint);
}

}  // namespace engine
