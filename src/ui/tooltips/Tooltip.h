#pragma once

#include "ui/tooltips/ATooltip.h"

namespace vantel {

/// A tooltip that is anchored to the element it belongs to. Its animator has the flag "Visible".
class Tooltip : public ATooltip {
public:
    Tooltip() { distanceBetweenArrowAndTooltip = -2; }

    bool IsShown() const { return currentState; }
    RectTransform& Box() const override { return *instantiateTooltip; }

    void ChangeTooltipPosition(TooltipDirection newDirection);
    void ChangeTooltipPosition(float newArrowOffset, float newTooltipTemplateOffset);

private:
    void OnCreate() override { LayOut(); }
    void OnEnable() override;
    void Show() override;
    void Hide() override;
    void ShowState() const;
    void LayOut() const;

    Ref<RectTransform> instantiateTooltip;
    /// Holds the arrow and the box.
    Ref<RectTransform> tooltipParent;

    bool currentState = false;

    VANTEL_FIELDS(Tooltip, ATooltip, instantiateTooltip, tooltipParent);
};

/// Makes the button on its object open a tooltip.
class TooltipButton : public Component {
    void OnCreate() override;

    /// Without one, the first below the button.
    Ref<Tooltip> tooltip;

    VANTEL_FIELDS(TooltipButton, Component, tooltip);
};

}  // namespace vantel
