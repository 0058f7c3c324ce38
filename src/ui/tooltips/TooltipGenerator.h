#pragma once

#include "ui/tooltips/ATooltip.h"

namespace engine {
class Button;
}

namespace vantel {

/// A tooltip that puts its box beside its own rectangle once the layouts have settled, and slides it out from behind a
/// mask. Its animator has the integer "direction" and the flag "show_hide".
class TooltipGenerator : public ATooltip {
public:
    using ATooltip::SetupTooltip;
    /// Lays the tooltip out, once: now, or when it is next enabled.
    void SetupTooltip();
    /// Unlike `SetActive`, it hides whatever the hide options are.
    void SetShown(bool shown) { shown ? Show() : Hide(); }
    bool IsShown() const { return isShown; }

    RectTransform& Box() const override { return *instantiateTooltipTemplate; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnContentChanged() override { SetupTooltip(); }
    void Show() override;
    void Hide() override;
    void ShowState() const;
    Routine SetUp();
    void LayOut();

    /// Whether the arrow starts at the rectangle's edge or at its middle.
    bool snapToBorder = false;
    float animatorSpeed = 1;
    Ref<Button> tooltipButton;
    Ref<RectTransform> instantiateTooltipTemplate;

    RoutineHandle settingUp;
    bool setupIsPending = false;
    bool isSetup = false;
    bool isShown = false;

    VANTEL_FIELDS(TooltipGenerator, ATooltip, snapToBorder, animatorSpeed, tooltipButton, instantiateTooltipTemplate);
};

}  // namespace vantel
