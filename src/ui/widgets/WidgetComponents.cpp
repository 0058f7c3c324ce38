/*
 * Registers the component types of the widgets, layout helpers and kerned text in one call.
 */
#include "ui/widgets/WidgetComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "core/audio/AudioComponent.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentTypes.h"
#include "ui/kerning/KernedText.h"
#include "ui/layout/GridLayoutCentered.h"
#include "ui/layout/GyroPanningUI.h"
#include "ui/layout/InjectPrefab.h"
#include "ui/layout/NestedScroll.h"
#include "ui/layout/PackLayout.h"
#include "ui/layout/SafeArea.h"
#include "ui/layout/SlicedImage.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/Displays.h"
#include "ui/widgets/GraphicSwaps.h"
#include "ui/widgets/Relays.h"
#include "ui/widgets/Selectors.h"
#include "ui/widgets/StarsPanel.h"

namespace vantel {

// Nothing here finds types by itself, so a new widget has to be added to a list by hand. The
// widget headers only forward-declare types such as `Animator`, `Button` and `AudioComponent`;
// their full definitions are included above, though those types are not registered here.
void RegisterWidgetComponents() {
    ComponentTypes::Add<LevelStarElement, StarsPanel, TwoButtonSelector, TwoStateToggleGroup, AreaToggle>();
    ComponentTypes::Add<ColorSwap, SpriteSwap, LockedGraphic, TintedGraphic, UIColorAdjust>();
    // Base classes such as `ButtonBase` are listed by name like the rest.
    ComponentTypes::Add<ButtonBase, BuyWithCurrencyButton, SimpleButton, SimpleToggle>();
    ComponentTypes::Add<CardBonusDisplay, ChestUI, LeagueIconElement, SortLayerComponent>();
    ComponentTypes::Add<AnimationEventDispather, AspectRatioAnimator, HyperlinkController>();
    // From here on come the types from the layout and kerning headers.
    ComponentTypes::Add<GridLayoutCentered, PackLayout, ScrollCallbackHandler, NestedScroll, ParentScroll,
                        SlicedImage>();
    ComponentTypes::Add<SafeArea, GyroPanningUI, InjectPrefab, KernedText>();
}

}  // namespace vantel
