/*
 * Lays a tooltip out once, after a wait of two frame ends, and shows or hides it through the
 * animator. Show and a change of content both lead to SetupTooltip, which starts the SetUp
 * routine, or leaves setupIsPending for OnEnable when the object is inactive. Show, Hide and SetUp
 * end in ShowState, which keeps a canvas group transparent until isSetup.
 */
#include "ui/tooltips/TooltipGenerator.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/controls/Button.h"

namespace vantel {
namespace {

/// Puts the rectangle's middle at `position` from a point of its parent.
void Centre(RectTransform& rectangle, Vec2 anchor, Vec2 position, Vec2 size) {
    rectangle.SetAnchors(anchor, anchor);
    rectangle.SetPivot(Vec2(0.5f));
    rectangle.SetAnchoredPosition(position);
    if (rectangle.Size() != size) rectangle.SetSizeDelta(size);
}

}  // namespace

void TooltipGenerator::OnStart() {
    animator->SetSpeed(animatorSpeed);
    if (tooltipButton) tooltipButton->SetOnClick(this, &TooltipGenerator::Show);
    ShowState();
}

void TooltipGenerator::OnEnable() {
    if (setupIsPending) SetupTooltip();
    if (isShown) WatchForHiding();
    ShowState();
}

void TooltipGenerator::SetupTooltip() {
    if (isSetup || settingUp.IsRunning()) return;
    setupIsPending = true;
    if (Host().IsActiveInHierarchy()) settingUp = StartRoutine(SetUp());
}

Routine TooltipGenerator::SetUp() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    // If the routine does not get past the waits, the flag is still set and OnEnable asks for the
    // layout again.
    setupIsPending = false;
    isSetup = true;
    animator->Rebind();
    LayOut();
    ShowState();
}

// Must run just once, since it creates new mask objects and moves the box and the arrow into them.
// Example for TOP with snapToBorder, an element 100 by 40, a box 200 by 80, an arrow 10 high, no
// extra distance, arrowOffset 0.5 and tooltipTemplateOffset 0.25: gap is 10, arrowTip (0, 20),
// boxShift (50, 0), maskSize (200, 90), and the frame's centre (50, 65).
void TooltipGenerator::LayOut() {
    const Vec2 main = MainAxis();
    const Vec2 side = SideAxis();
    const Vec2 across = glm::abs(main);
    const Vec2 objectSize = Rectangle().Size();
    const Vec2 boxSize = Box().Size();
    const Vec2 arrowSize = instantiateArrow->Size();
    const float gap = arrowSize.y + distanceBetweenArrowAndTooltip;

    const Vec2 arrowTip =
        main * (snapToBorder ? glm::dot(objectSize, across) / 2 : 1) + side * objectSize * (arrowOffset - 0.5f);
    const Vec2 boxShift = side * boxSize * (0.5f - tooltipTemplateOffset);
    const Vec2 maskSize = boxSize + across * gap;
    Host().SetLocalPosition(Vec3(allTooltipOffset, 0));

    const auto frame = SceneObject::Create("maskParent", &Host())->AddComponent<RectTransform>();
    Centre(*frame, Rectangle().Pivot(), arrowTip + boxShift + main * maskSize * 0.5f, maskSize);
    const Ref<SceneObject> mask = SceneObject::Create("mask", &frame->Host());
    mask->AddComponent<RectTransform>();
    mask->AddComponent<RectMask>();

    const Vec2 nearEdge = Vec2(0.5f) - main * 0.5f;
    Box().Host().SetParent(mask, Keep::Local);
    Centre(Box(), nearEdge, main * (boxSize * 0.5f + gap), boxSize);
    instantiateArrow->Host().SetParent(mask, Keep::Local);
    instantiateArrow->Host().SetLocalEuler({0, 0, ArrowAngle()});
    // Taking boxShift off again keeps the arrow at arrowTip while the frame moves with the box: in
    // the example it sits at -50 in a frame shifted by 50.
    Centre(*instantiateArrow, nearEdge, main * (arrowSize.y / 2) - boxShift, arrowSize);
}

void TooltipGenerator::Show() {
    Canvases::ForceUpdate();
    isShown = true;
    SetupTooltip();
    WatchForHiding();
    ShowState();
}

void TooltipGenerator::Hide() {
    StopWatching();
    isShown = false;
    ShowState();
}

void TooltipGenerator::ShowState() const {
    if (const auto group = GetComponent<CanvasGroup>()) {
        // Until it is laid out the box lies on the element; afterwards the animation takes it away.
        group->SetAlpha(isSetup ? 1 : 0);
        group->SetInteractable(isShown);
        group->SetBlocksRaycasts(isShown);
    }
    if (!animator) return;
    animator->SetInteger("direction", static_cast<int>(direction));
    animator->SetBool("show_hide", isShown);
}

}  // namespace vantel
