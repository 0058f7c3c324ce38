/*
 * Adds the component types of the event screens to the ComponentTypes registry in one call: the
 * list and window, the tabs with their rows, the reward displays and the popups.
 */
#include "screens/events/EventComponents.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/scene/ComponentTypes.h"
#include "screens/events/EventInfo.h"
#include "screens/events/EventPopups.h"
#include "screens/events/EventRankings.h"
#include "screens/events/EventRewardLine.h"
#include "screens/events/EventTaskList.h"
#include "screens/events/EventTaskListElement.h"
#include "screens/events/EventWindow.h"
#include "screens/events/EventsListWindow.h"
#include "screens/profile/PlayerInfo.h"
#include "screens/rewards/RewardsList.h"
#include "screens/shop/slots/OfferShopSlot.h"
#include "ui/lists/AnchoringScrollRect.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/tooltips/Tooltip.h"

namespace vantel {

// Only types are passed on, so no window or event state has to exist when this runs.
void RegisterEventComponents() {
    // The qualifier picks the tab component, because a message is called EventInfo too.
    ComponentTypes::Add<EventsListWindow, EventSlot, EventWindow, EventTabButton, event_tabs::EventInfo>();
    ComponentTypes::Add<EventTaskList, EventTaskListElement, EventRankings, EventRankingSlot>();
    ComponentTypes::Add<EventRewardLine, EventInfoReward, EventRewardProgress>();
    ComponentTypes::Add<EventRewardWindow, EventSoloEndWindow>();
}

}  // namespace vantel
