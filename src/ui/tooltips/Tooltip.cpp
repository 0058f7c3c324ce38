/*
 * Shows, hides and places a tooltip anchored to its element. Show and Hide change currentState and
 * pass it through ShowState to the animator and the raycaster. LayOut turns the direction and the
 * offsets into anchors and pivots, at creation and again at each ChangeTooltipPosition.
 */
#include "ui/tooltips/Tooltip.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"

namespace vantel {

void Tooltip::ChangeTooltipPosition(TooltipDirection newDirection) {
    direction = newDirection;
    LayOut();
}

void Tooltip::ChangeTooltipPosition(float newArrowOffset, float newTooltipTemplateOffset) {
    arrowOffset = newArrowOffset;
    tooltipTemplateOffset = newTooltipTemplateOffset;
    LayOut();
}

void Tooltip::OnEnable() {
    // Its clock could not run while it was inactive.
    if (currentState) WatchForHiding();
    ShowState();
}

void Tooltip::Show() {
    // A tooltip already shown returns here, so a second Show does not restart its clock.
    if (std::exchange(currentState, true)) return;
    WatchForHiding();
    ShowState();
}

void Tooltip::Hide() {
    StopWatching();
    if (std::exchange(currentState, false)) ShowState();
}

void Tooltip::ShowState() const {
    Host().GetOrAddComponent<GraphicRaycaster>()->SetEnabled(currentState);
    animator->SetBool("Visible", currentState);
}

void Tooltip::LayOut() const {
    const Vec2 main = MainAxis();
    const Vec2 side = SideAxis();
    // The point of a rectangle that lies on the edge that `towards` points at, `along` of the way up or across.
    const auto onEdge = [side](Vec2 towards, float along) { return glm::max(towards, Vec2(0)) + side * along; };
    const auto place = [](RectTransform& rectangle, Vec2 anchor, Vec2 pivot, Vec2 position) {
        rectangle.SetAnchors(anchor, anchor);
        rectangle.SetPivot(pivot);
        rectangle.SetAnchoredPosition(position);
    };

    const Vec2 arrowSize = instantiateArrow->SizeDelta();
    place(*tooltipParent, onEdge(main, arrowOffset), onEdge(-main, 0.5f), allTooltipOffset);
    // The arrow is turned inside this holder, so its width runs along the element's edge: a 20 by
    // 10 arrow needs a holder of 20 by 10 above the element, but 10 by 20 to the left of it.
    tooltipParent->SetSizeDelta(side * arrowSize.x + glm::abs(main) * arrowSize.y);
    place(*instantiateArrow, Vec2(0.5f), Vec2(0.5f), Vec2(0));
    instantiateArrow->Host().SetLocalEuler({0, 0, ArrowAngle()});
    // The box hangs from the holder's far edge; a negative distance makes it overlap the holder.
    place(Box(), onEdge(main, 0.5f), onEdge(-main, tooltipTemplateOffset), main * distanceBetweenArrowAndTooltip);
}

void TooltipButton::OnCreate() {
    if (!tooltip) tooltip = GetComponentInChildren<Tooltip>(Search::WithInactive);
    GetComponent<Button>()->SetOnClick(this, [this] { tooltip->SetActive(true); });
}

}  // namespace vantel
