/*
 * Shows one task group of an event and redraws it whenever the event reports a change. Setup swaps
 * in the new event and group, fills the list with the group's tasks and then calls Refresh, which
 * reads both states and so needs them set.
 */
#include "screens/events/EventTaskList.h"

#include "engine/canvas/Text.h"
#include "meta/events/EventState.h"
#include "screens/events/EventRewardLine.h"
#include "screens/events/EventTaskListElement.h"
#include "ui/lists/VirtualElementGroup.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"

namespace vantel {

void EventTaskList::Setup(std::shared_ptr<EventState> eventState, std::shared_ptr<EventTabState> tabState) {
    // The panel is set up again for each group shown, so the old subscription has to go, or
    // Refresh would stay attached to an event that is no longer displayed.
    if (currentEventState) currentEventState->onValueChanged.Remove(this, &EventTaskList::Refresh);
    currentEventState = std::move(eventState);
    currentEventState->onValueChanged.Add(this, &EventTaskList::Refresh);
    currentEventTabState = std::move(tabState);

    virtualGroup->Clear();
    virtualGroup->AddWithSetupable<EventTaskListElement>(currentEventTabState->tasks);
    virtualGroup->NotifyElementListChanged();
    Refresh();
}

void EventTaskList::Refresh() {
    const EventTabState& group = *currentEventTabState;
    progress->Setup(*currentEventState);
    score->SetAmount(currentEventState->playerScore.Value());
    ShowPhase();
    taskValue->SetText(fmt::format("{}/{}", group.tasksCompleted.Value(), group.TotalTasks()));
    // A row follows its task by itself, but not its group, which may just have ended.
    virtualGroup->Foreach<EventTaskListElement>([](VirtualElement&, auto& row) { row.UpdateElementNow(); });
}

void EventTaskList::ShowPhase() {
    const EventTabState& group = *currentEventTabState;
    const bool hasEnded = group.phase.Value() == EventTabPhase::FINISHED;
    endedText->SetActive(hasEnded);
    if (hasEnded) return timeObject->SetActive(false);

    const bool hasStarted = group.phase.Value() == EventTabPhase::STARTED;
    // A group that has not started counts down to its start, a started one to its end. At zero or
    // below the whole time display is hidden.
    const int seconds = hasStarted ? group.SecondsUntilEnd() : group.SecondsUntilStart();
    timeObject->SetActive(seconds > 0);
    actionText->SetId(hasStarted ? "events_task_list_end_in" : "events_task_list_start_in");
    timerToEnd->SetTimeInSeconds(seconds);
}

}  // namespace vantel
