/*
 * Hands the main screen's component types to the engine's registry, grouped by the part of the
 * screen they serve. Several parts come as a pair, a plain type and one ending in New, and both
 * are registered. The abstract bases, such as AEventsContainer and AFeatureLocker, are left out,
 * since their pure virtual methods mean that no object of them can be made.
 */
#include "screens/main/MainComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/bars/NotificationElement.h"
#include "screens/buffs/BuffSelector.h"
#include "screens/lures/LureCard.h"
#include "screens/main/ButtonAnimation.h"
#include "screens/main/EventsContainer.h"
#include "screens/main/FeatureLocker.h"
#include "screens/main/FtueArrowContainer.h"
#include "screens/main/MainWindow.h"
#include "screens/main/MainscreenEventElement.h"
#include "screens/main/SpecialOfferContainer.h"
#include "screens/main/boosters/DuelBoosterReceivedSlot.h"
#include "screens/main/boosters/FreeBoostersContainer.h"
#include "screens/main/boosters/ReceivedDuelBoosters.h"
#include "screens/main/boosters/ShellBoosterContainer.h"
#include "screens/shop/slots/OfferItem.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {

void RegisterMainComponents() {
    ComponentTypes::Add<MainWindow, FtueArrowContainer, ButtonAnimation, BasicFeatureLocker>();
    ComponentTypes::Add<FreeBoostersContainer, FreeBoosterSlot, FreeBoosterContainerNew>();
    ComponentTypes::Add<ShellBoosterContainer, ShellBoosterContainerNew>();
    ComponentTypes::Add<ReceivedDuelBoosters, DuelBoosterReceivedSlot>();
    ComponentTypes::Add<SpecialOfferContainer, SpecialOfferContainerNew>();
    // Covers the entries as well as the containers, since each container creates its own kind of
    // entry from a template at run time.
    ComponentTypes::Add<EventsContainer, EventsContainerNew, MainscreenEventElement, MainscreenEventElementNew>();
}

}  // namespace vantel
