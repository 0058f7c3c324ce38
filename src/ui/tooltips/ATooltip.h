#pragma once

#include "engine/base/Format.h"
#include "engine/canvas/RectTransform.h"
#include "ui/tooltips/TooltipBoxes.h"

namespace engine {
class Animator;
}

namespace vantel {

/// The side of the element on which the box stands.
enum class TooltipDirection { TOP, BOTTOM, LEFT, RIGHT };
VANTEL_ENUM(TooltipDirection, TOP, BOTTOM, LEFT, RIGHT);

/// Flags: what hides a tooltip.
enum class HideType {
    BLEND = 1,  ///< The next finger that goes up.
    TIME = 2,
    MANUAL = 4  ///< `SetActive(false)`, which is otherwise ignored.
};
VANTEL_ENUM(HideType, BLEND, TIME, MANUAL);

/// What both kinds of tooltip share: a box, an arrow that points back at the element, and the ways to be hidden.
class ATooltip : public CanvasElement {
public:
    void SetActive(bool active);

    /// Gives the box its content. The parameters are numbers and strings.
    template <class Info, class... Values>
    void SetupTooltip(const Info& info, const Values&... parameters) {
        Box().GetComponent<TooltipBase<Info>>()->Setup(info, {ToText(parameters)...});
        OnContentChanged();
    }

    virtual RectTransform& Box() const = 0;

protected:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void OnContentChanged() {}

    /// One that would have gone by itself does not wait for its object to come back.
    void OnDisable() override;

    /// Arms and disarms the finger and the clock.
    void WatchForHiding();
    void StopWatching();

    /// From the element towards the box, and along the element's edge.
    Vec2 MainAxis() const;
    Vec2 SideAxis() const;
    /// In degrees; the arrow's picture points up.
    float ArrowAngle() const;

    TooltipDirection direction = TooltipDirection::TOP;
    HideType hideType = HideType::BLEND;
    /// In scaled seconds.
    float timeToHide = 1;
    Vec2 allTooltipOffset{0};
    /// Where the arrow stands along the element's edge, and along the box's; from 0 to 1.
    float arrowOffset = 0.5f;
    float tooltipTemplateOffset = 0.5f;
    float distanceBetweenArrowAndTooltip = 0;
    Ref<Animator> animator;
    Ref<RectTransform> instantiateArrow;

private:
    bool HidesBy(HideType option) const { return (static_cast<int>(hideType) & static_cast<int>(option)) != 0; }

    RoutineHandle timeout;

    VANTEL_FIELDS(ATooltip, Component, direction, hideType, timeToHide, allTooltipOffset, arrowOffset,
                  tooltipTemplateOffset, distanceBetweenArrowAndTooltip, animator, instantiateArrow);
    VANTEL_METHODS(ATooltip, SetActive);
};

}  // namespace vantel
