/*
 * Builds the tabs of an event and keeps their state in step with its task groups. Setup picks the
 * tab to open first, then creates the info panel, one lazy panel per group and, for a ranked
 * event, the ranking; this order has to match the indices that FirstTab computes. A change in a
 * group goes to RefreshTabs, which may move the selection and redraws the tab buttons. Ranking
 * replies are passed on to both the info and the ranking panel.
 */
#include "screens/events/EventWindow.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/events/EventsManager.h"
#include "screens/bars/TopBarShort.h"
#include "screens/events/EventInfo.h"
#include "screens/events/EventRankings.h"
#include "screens/events/EventTaskList.h"
#include "ui/texts/Localizer.h"
#include "ui/texts/Timer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

// The task groups' tabs follow the info tab, and the ranking's comes last.
constexpr int infoTab = 0;
constexpr int firstTaskTab = 1;

bool HasContent(const std::shared_ptr<EventTabState>& group) {
    return group->Visibility() == EventTabVisbility::VISIBLE_WITH_CONTENT;
}

}  // namespace

void EventTabButton::ShowVisibility() {
    switch (currentEventTabState->Visibility()) {
        case EventTabVisbility::VISIBLE_WITH_CONTENT: return SetupUnLockedState();
        case EventTabVisbility::VISIBLE_WITHOUT_CONTENT: return SetupLockedState();
        case EventTabVisbility::HIDDEN: return SetupHiddenState();
    }
}

void EventTabButton::Show(bool isOpen) {
    Host().SetActive(true);
    SetInteractable(isOpen);
    animator->SetBool(INTERACTABLE_FLAG, isOpen);
}

void EventTabButton::SetupUnLockedState() {
    Show(true);
    tooltip->SetActive(false);
}

void EventTabButton::SetupHiddenState() {
    tooltip->SetActive(false);
    Host().SetActive(false);
}

void EventTabButton::SetupLockedState() {
    Show(false);
    const EventTabState& group = *currentEventTabState;
    const bool waitsForTime = group.timeCondition.Value() == EventTabPhase::NOT_STARTED;
    const bool waitsForTasks = group.tasksCondition.Value() == EventTabPhase::NOT_STARTED;
    timer->SetLocalizerId(waitsForTime ? WAITING_FOR_START : ENDED);
    timer->SetTimeInSeconds(group.SecondsUntilStart());
    // Waiting for time shows the timer, waiting for tasks shows the task text, and waiting for
    // both shows the two together. If neither is awaited, the timer appears alone with the ended
    // label.
    SetActive(timer, waitsForTime || !waitsForTasks);
    if (waitsForTasks) taskLock->SetText(LOCKED_BY_TASKS, group.unlockTabNameDependency);
    SetActive(taskLock, waitsForTasks);
    button->SetOnClick(this, [this] { tooltip->SetActive(true); });
}

void EventWindow::Setup(std::shared_ptr<EventState> event) {
    currentEventState = event;
    // The event's id is handed over before FirstTab reads the stored tab.
    SetupLastSeenInfo(event->Id());
    const int selected = FirstTab();

    eventInfoPanel = CreatePanel<event_tabs::EventInfo>("events_info_tab_label", selected == infoTab);
    eventInfoPanel->Setup(event);
    int index = firstTaskTab;
    // The index moves on with each group, so after the loop it is the ranking's tab.
    for (const auto& group : event->tabs) AddTaskTab(group, selected == index++);
    if (event->HasRanking()) {
        eventRankingPanel = CreatePanel<EventRankings>("events_ranking_tab_label", selected == index);
        eventRankingPanel->Setup(event);
        // An enable that comes before the set-up finds no ranking panel and asks for nothing, so
        // the request is made here as well.
        RequestRanking();
    }

    background->SetEntry(event->BackgroundImage());
    SetUpTopBar();
    event->ResetCompletedTaskAnimation();
    event->wasSeen.SetValue(true);
}

// The tab that was open last time, if it still can be.
int EventWindow::FirstTab() const {
    const auto& groups = currentEventState->tabs;
    const int stored = GetLastSeenTab();
    // With three groups, the info tab is 0, the groups are 1 to 3 and the ranking is 4. A stored 4
    // falls back to the info tab if the event has no ranking.
    const int rankingTab = firstTaskTab + static_cast<int>(groups.size());
    if (stored == rankingTab && currentEventState->HasRanking()) return stored;
    if (stored < firstTaskTab || stored >= rankingTab) return infoTab;
    if (HasContent(groups.at(stored - firstTaskTab))) return stored;
    // The stored group has nothing to show now, so the first group with content is taken, or the
    // info tab if there is none.
    const auto open = std::ranges::find_if(groups, HasContent);
    return open == groups.end() ? infoTab : firstTaskTab + static_cast<int>(open - groups.begin());
}

void EventWindow::AddTaskTab(const std::shared_ptr<EventTabState>& group, bool isSelected) {
    const auto show = [this, group](Ref<EventTaskList> panel) { panel->Setup(currentEventState, group); };
    const auto tab = CreateLazyPanel<EventTaskList>(group->Name(), isSelected, {this, show}, true).As<EventTabButton>();
    // Has to be set before ShowVisibility, which reads it. It also marks the tab as a group's,
    // since RefreshTabs skips tabs without one.
    tab->currentEventTabState = group;
    tab->ShowVisibility();
    group->onValueChanged.Add(this, &EventWindow::RefreshTabs);
}

void EventWindow::RefreshTabs() {
    for (const Ref<TabButton>& button : tabGroup->Tabs()) {
        const auto tab = button.As<EventTabButton>();
        if (!tab->currentEventTabState) continue;
        // The selection moves to the info tab before the button is locked or hidden, so the player
        // is not left on a tab that has lost its content.
        if (tab->IsSelected() && !HasContent(tab->currentEventTabState)) tabGroup->Tabs().at(infoTab)->SetSelection();
        tab->ShowVisibility();
    }
}

void EventWindow::SetUpTopBar() const {
    // The window can be unfrozen before it has an event.
    if (!currentEventState) return;
    const auto bar = Manager::m.windowManager->ShortTopBar().As<TopBarShort>();
    const int secondsLeft = currentEventState->SecondsUntilEnd();
    bar->SetTittle(currentEventState->Name());
    bar->SetTimerInSeconds(secondsLeft > 0 ? std::optional<int64_t>(secondsLeft) : std::nullopt);
}

void EventWindow::RequestRanking() {
    if (eventRankingPanel) EventsManager::GetRanking(*currentEventState, {this, &EventWindow::OnRankingReply});
}

void EventWindow::OnRankingReply(const GetEventRankingReply& reply) {
    // A request is sent only when the ranking panel exists, and Setup creates the info panel
    // before that one, so neither is checked here.
    eventInfoPanel->OnRankingReply(static_cast<int>(reply.self().rank()));
    eventRankingPanel->OnRankingReply(reply);
}

}  // namespace vantel
