#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/PointerEvent.h"
#include "engine/math/Color.h"

namespace engine {

/// Base of what a finger can operate. It tints `targetGraphic`, or with `tintAll` every graphic on and below its
/// object, by whether it is hovered, pressed or out of use.
class Control : public CanvasElement, public PressHandler, public HoverHandler {
public:
    /// The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it would answer a finger now: it is enabled, interactable, and in no group that is not.
    bool CanBeUsed() const;
    bool IsPressed() const { return pressed; }

    Ref<Graphic> TargetGraphic() const { return targetGraphic; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override { RefreshLook(); }
    void OnDisable() override;

private:
    void SetPressed(bool value);
    void RefreshLook();

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    bool tintAll = false;
    Color hoverTint{1.12f, 1.12f, 1.12f, 1};
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.8f};
    /// An object that shrinks to `pressedScale` while the control is held.
    Ref<SceneObject> pressVisual;
    float pressedScale = 0.95f;

    Color shownTint;
    bool pressed = false;
    bool hovered = false;

    VANTEL_FIELDS(Control, Component, interactable, targetGraphic, tintAll, hoverTint, pressedTint, disabledTint,
                  pressVisual, pressedScale);
};

}  // namespace engine
