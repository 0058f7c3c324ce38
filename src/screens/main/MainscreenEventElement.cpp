/*
 * Fills one event's entry on the main screen and opens the event's window on a tap. The base Setup
 * stores the shared event state before anything else, since the icon, countdown, animation check
 * and tap all read it. The derived versions run the base first and then add a name or a "new"
 * label.
 */
#include "screens/main/MainscreenEventElement.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/events/EventState.h"
#include "screens/bars/NotificationElement.h"
#include "screens/events/EventWindow.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

void AMainscreenEventElement::Setup(std::shared_ptr<EventState> event) {
    eventState = std::move(event);
    image->SetEntry(eventState->MainscreenIcon());
    timer->SetTimeInSeconds(eventState->SecondsUntilEnd());
    SetActive(timer, eventState->SecondsUntilEnd() > 0);
    button->SetOnClick(this, &AMainscreenEventElement::OpenEvent);
    CheckIfShowAnim();
    indicator->Setup(eventState->completedTasks);
    eventState->RefreshIndicator();
}

void AMainscreenEventElement::CheckIfShowAnim() {
    // Does nothing before Setup. The flag is cleared after the trigger, so another call won't
    // replay the animation until the event sets it again.
    if (!eventState || !eventState->ShowAnimation()) return;
    animator->SetTrigger("ShowBlend");
    eventState->SetShowAnimation(false);
}

void AMainscreenEventElement::OpenEvent() {
    Manager::m.windowManager->Push<EventWindow>()->Setup(eventState);
}

void MainscreenEventElement::Setup(std::shared_ptr<EventState> event) {
    AMainscreenEventElement::Setup(std::move(event));
    eventName->SetId(eventState->Name());
}

void MainscreenEventElementNew::Setup(std::shared_ptr<EventState> event) {
    // This moves `event` away, so the lines below have to read `eventState`.
    AMainscreenEventElement::Setup(std::move(event));
    eventState->wasSeen.onStateChanged.AddOnce(this, &MainscreenEventElementNew::ShowNewLabel);
    ShowNewLabel();
}

void MainscreenEventElementNew::ShowNewLabel() {
    newLabel->SetActive(!eventState->wasSeen.Value());
}

}  // namespace vantel
