/*
 * Enters the UI's component classes in the engine's `ComponentTypes`, all from one function. The
 * widgets have a registration function of their own, which is called first. The other classes are
 * added here in groups by subject: windows, texts, lists and their layouts, scrolling, tabs and
 * tooltips. The function keeps no state and reports no result.
 */
#include "ui/UiComponents.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/lists/ScrollEdgeHints.h"
#include "ui/lists/VirtualElementScrollSelection.h"
#include "ui/lists/VirtualElementShowAnimation.h"
#include "ui/tabs/TabDecorations.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tooltips/TooltipGenerator.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/windows/AnimateBetweenWindowsWindow.h"
#include "ui/windows/Blend.h"
#include "ui/windows/UIQueueManager.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

// The classes are given as template arguments, so a class that joins one of these lists needs its
// header among the includes above, and a wrong name stops the build.
void RegisterUiComponents() {
    RegisterWidgetComponents();
    ComponentTypes::Add<WindowManager, UIQueueManager, Blend, CloseButton, AnimateBetweenWindowsWindow,
                        TutorialWindow>();
    ComponentTypes::Add<Localizer, AmountDisplayer, AnimatedAmountDisplayer, Timer>();
    ComponentTypes::Add<VirtualElementGroup, VerticalVirtualElementLayout, HorizontalVirtualElementLayout,
                        HorizontalPackVirtualElementLayout, VirtualElementOrderedMoveInShowAnimation>();
    ComponentTypes::Add<AnchoringScrollRect, VirtualElementAnchorConstraint, VirtualElementScrollSelection,
                        ScrollEdgeHints>();
    ComponentTypes::Add<TabButton, TabButtonGroup, TabButtonAnimator, TabButtonFontResizer>();
    ComponentTypes::Add<Tooltip, TooltipButton, TooltipGenerator, GenericTooltip, GenericTooltipWithTimer,
                        SkillTreeTooltip>();
}

}  // namespace vantel
