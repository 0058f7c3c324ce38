#pragma once

#include "engine/canvas/controls/Slider.h"
#include "hunt/hud/AGameHUD.h"
#include "hunt/hud/HudParts.h"

namespace vantel {

/// Base of the displays with a pointer on a bar and a slider to steer it.
class PointerHUD : public AGameHUD {
public:
    void Setup() override;
    void ShowStartHuntUI(const AnimalModel* animal) override;

    float SliderValue() const { return slider->Value(); }

protected:
    void OnMinigameActivation() override;
    /// From 0 to 1.
    virtual void SetPointerPosition(float position);
    void ColorComboZone(bool isInside) const;
    static bool IsNearLeftEnd(float position);
    static bool IsNearRightEnd(float position) { return IsNearLeftEnd(1 - position); }

    /// Its horizontal anchors span the zone.
    Ref<RectTransform> comboZone;

private:
    Color failPointerColor;
    Color middlePointerColor;
    Color insideComboZoneColor;
    Color outsideComboZoneColor;
    Ref<Slider> slider;
    /// Without a width of its own, it moves along the bar by its anchors.
    Ref<RectTransform> pointer;
    Images pointerIcons;
    Images comboZoneImages;
    /// Has the trigger "Started".
    Ref<Animator> startHelperAnimator;
    /// They have the flag "Danger".
    std::vector<Ref<Animator>> leftWarningAnimators;
    std::vector<Ref<Animator>> rightWarningAnimators;

    VANTEL_FIELDS(PointerHUD, AGameHUD, comboZone, failPointerColor, middlePointerColor, insideComboZoneColor,
                  outsideComboZoneColor, slider, pointer, pointerIcons, comboZoneImages, startHelperAnimator,
                  leftWarningAnimators, rightWarningAnimators);
};

}  // namespace vantel
