/*
 * Lists the events as cards and takes each card out when its timer ends. Setup binds the end
 * action as the group sets up a card, and that action leads through RemoveCard to a new layout. A
 * tap on a card opens the event's window.
 */
#include "screens/events/EventsListWindow.h"

#include "core/assets/AssetBundleImage.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/Button.h"
#include "meta/events/EventsManager.h"
#include "screens/events/EventWindow.h"
#include "ui/lists/AnchoringScrollRect.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void EventSlot::Setup(std::shared_ptr<EventState> eventState) {
    Host().SetName(eventState->Id());
    image->SetEntry(eventState->ListIcon());
    eventName->SetId(eventState->Name());
    eventDescription->SetId(eventState->Description());
    timer->SetTimeInSeconds(eventState->SecondsUntilEnd());
    timer->Host().Parent()->SetActive(eventState->SecondsUntilEnd() > 0);
    newLabel->SetActive(!eventState->wasSeen.Value());
    button->SetOnClick(this, [this, eventState] {
        // Hidden by hand, because opening the event marks it as seen without setting up this card
        // again.
        newLabel->SetActive(false);
        Manager::m.windowManager->Push<EventWindow>()->Setup(eventState);
    });
}

void EventSlot::SetEndAction(Callback<> action) {
    timer->EndTimeAction.RemoveAll(this);
    timer->EndTimeAction.Add(this, [action] { action(); });
}

void EventsListWindow::Setup() {
    const auto bindEnd = [this](Ref<VirtualElementGroup>, Ref<VirtualElement> element, Ref<SceneObject> card) {
        card->GetComponent<EventSlot>()->SetEndAction({this, [this, element] { RemoveCard(element); }});
    };
    // Attached before the events are added, so that no card can be set up without its end action.
    eventSlotGroup->OnElementSetup.Add(this, bindEnd);
    eventSlotGroup->AddWithSetupable<EventSlot>(Manager::m.eventsManager->Events());
    Canvases::ForceUpdate();
    eventSlotGroup->NotifyElementListChanged(false);
    LayOut();
}

void EventsListWindow::RemoveCard(Ref<VirtualElement> element) {
    if (!element) return;
    eventSlotGroup->RemoveVirtualElement(element);
    eventSlotGroup->Revalidate(false);
    LayOut();
}

void EventsListWindow::LayOut() {
    noEvents->SetActive(eventSlotGroup->Elements().empty());
    // A viewport of 1000 and a content of 600 leave 400 spare, so scrolling is off and the row is
    // shifted by 200. A content of 1300 gives -300, which turns scrolling on.
    const float spare = scroll->Viewport().Width() - scroll->Content()->Width();
    scroll->SetEnabled(spare < 0);
    if (spare < 0) {
        scroll->SetMovement(ScrollView::Movement::Elastic);
    } else {
        scroll->Content()->SetAnchoredPosition({spare / 2, 0});
    }
}

}  // namespace vantel
