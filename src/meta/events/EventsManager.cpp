/*
 * Keeps the list of running events in step with the server and the clock. Events enter through
 * `NewEvent`, from the login reply or a push; `OnFrame` moves their timers, and task updates set
 * the step counts from which scores and completion follow. A claimed result takes its event off
 * the list. Claims run as routines chained through `lastClaim` and wait for `initialized`, so that
 * their popups are queued in order of arrival, after the login events are in place.
 */
#include "meta/events/EventsManager.h"

#include "core/util/ExtensionMethods.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/shop/ShopManager.h"

namespace vantel {

namespace {

/// The animal whose lure card the task marks; empty for none.
std::string MarkedAnimal(const EventTaskContentModel& task) {
    switch (task.type) {
        case EventTaskType::PLAY_DUEL:
        case EventTaskType::ANIMAL_HUNT:
        case EventTaskType::ANIMAL_BEST_CATCH:
        case EventTaskType::LURE_GET:
        case EventTaskType::LURE_UPGRADE: return task.Placeholder("animal").value_or(PlaceholderValue{}).text;
        default: return {};
    }
}

void PresentResult(const EventContentModel& event, const EventClaimedInfo& result) {
    meta::ReturnToMainWindow();
    const int score = static_cast<int>(result.score());
    // The same rule as `EventState::HasRanking`, applied to the record because the event may have
    // left the list by the time the popup opens.
    if (event.hasRanking && !event.singlePlayer) {
        Presenter::Current().ShowChampionshipReward(static_cast<int>(result.rank()), score, result.reward(),
                                                    event.rewardBanner, event.nameId);
    } else {
        Presenter::Current().ShowEventSoloEnd(event.rewardBanner, event.nameId, result.reward(), score);
    }
}

}  // namespace

void EventsManager::OnStart() {
    m.shopManager->buyItemWithId.Add(this, &EventsManager::OnShopItemPurchased);
    taskUpdateListener = {this, [this](const EventTaskUpdateInfo& update) {
                              // The update is captured by value, since the content may load after
                              // the caller's message is gone.
                              meta::WhenContentLoaded(this, [this, update] { OnTaskUpdate(update); });
                          }};
    newEventListener = {this, &EventsManager::OnNewEventStarted};
    newShopItemListener = {this, &EventsManager::OnNewShopItem};
}

void EventsManager::OnFrame() {
    // By index, because a listener may add or remove an event.
    for (size_t index = 0; index < events.size(); ++index) {
        // The copy keeps the event alive while its listeners run, even if one of them removes it
        // from the list. An event that shifts past the index waits for the next frame.
        const auto event = events[index];
        event->UpdateTimers();
    }
}

void EventsManager::OnLoginReply(const LoginReply& reply) {
    meta::WhenContentLoaded(this, [this, running = reply.events()] {
        for (const EventInfo& info : running) NewEvent(info);
        OnEventsChanged();
        // Set last, because waiting claims look up their event in the list once this is true.
        initialized = true;
    });
}

void EventsManager::OnNewEventStarted(const NewEventStartedInfo& push) {
    // Before that the content may not be loaded, and the constructor of `EventState` reads it.
    if (initialized) NewEvent(push.event());
}

void EventsManager::NewEvent(const EventInfo& info) {
    std::shared_ptr<EventState> event;
    Guarded("Skipping the event " + info.id(), [&] { event = std::make_shared<EventState>(info); });
    // A failed construction leaves `event` null, and just this event is skipped. For a known id
    // the first instance stays, with its listeners and progress, and the new one is dropped.
    if (!event || meta::FindById(events, event->Id())) return;

    event->phase.onStateChanged.Add(this, &EventsManager::OnEventPhaseChanged);
    event->wasSeen.onStateChanged.Add(this, &EventsManager::CheckNewEventNotificator);
    event->onTabFinished.Add(this, &EventsManager::SetEventsAnimals);
    event->onTabUnlocked.Add(this, &EventsManager::SetEventsAnimals);
    StartRoutine(SetUpDependencies(event));

    events.push_back(event);
    // Stable, so that events of equal order stay in order of arrival.
    std::ranges::stable_sort(events, {}, &EventState::Order);
    OnEventsChanged();
    onEventStarted(event);
}

// A frame later, so that those who hear of the event also hear its groups open.
Routine EventsManager::SetUpDependencies(std::shared_ptr<EventState> event) {
    // The pointer was passed by value, which keeps the event alive over the wait.
    co_await NextFrame{};
    for (const auto& tab : event->tabs) tab->SetUpDependencies();
}

void EventsManager::OnEventsChanged() {
    SetEventsAnimals();
    CheckNewEventNotificator();
}

void EventsManager::CheckNewEventNotificator() {
    const auto isNew = [](const auto& event) { return !event->wasSeen.Value(); };
    newEventsNotif->SetAmount(static_cast<int>(std::ranges::count_if(events, isNew)));
}

void EventsManager::SetEventsAnimals() {
    animalsIdInEvents.clear();
    for (const auto& event : events) {
        for (const auto& tab : event->tabs) {
            if (tab->phase.Value() != EventTabPhase::STARTED) continue;
            for (const auto& task : tab->tasks) animalsIdInEvents.push_back(MarkedAnimal(*task->contentModel));
        }
    }
    std::erase(animalsIdInEvents, "");
    onEventLuteCardsChange();
}

bool EventsManager::IsEventAnimal(const std::string& animalId) const {
    return std::ranges::count(animalsIdInEvents, animalId) > 0;
}

// The server hands out the result along with its answer to any request.
void EventsManager::OnEventPhaseChanged(const StateField<EventPhase>& phase) {
    constexpr float pingDelaySeconds = 1;
    if (phase.Value() != EventPhase::FINISHED) return;
    DelayedAction(*this, {m.connectionManager, &ConnectionManager::Ping}, pingDelaySeconds, true);
}

void EventsManager::OnTaskUpdate(const EventTaskUpdateInfo& update) {
    const auto event = meta::FindById(events, update.event_id());
    const auto tab = event ? meta::FindById(event->tabs, update.group_id()) : nullptr;
    const auto task = tab ? meta::FindById(tab->tasks, update.task_id()) : nullptr;
    // `completions` is the full count, not an increase. Setting it drives completion, score and
    // news; an update with an unknown id is ignored.
    if (task) task->stepsFinished.SetValue(static_cast<int>(update.completions()));
}

void EventsManager::OnNewShopItem() {
    meta::Connection().SendRequest<GetEventsReply>(GetEventsRequest(), {this, &EventsManager::RefreshEventsOffers});
}

void EventsManager::RefreshEventsOffers(const GetEventsReply& reply) {
    for (const EventInfo& info : reply.events()) {
        // Only the offers are taken: progress in the reply is ignored, and an event that is not in
        // the list is not added.
        if (const auto event = meta::FindById(events, info.id())) event->SetOffers(info);
    }
}

void EventsManager::OnShopItemPurchased(const std::string& offerId) {
    // Loops over a copy, because a listener to the purchase may change `events`.
    for (const auto& event : std::vector(events)) event->OnShopItemPurchased(offerId);
}

void EventsManager::GetRanking(const EventState& event, Callback<const GetEventRankingReply&> onReply) {
    GetEventRankingRequest request;
    request.set_event_id(event.Id());
    meta::Connection().SendRequest<GetEventRankingReply>(request, std::move(onReply));
}

void EventsManager::OnEventClaimed(const EventClaimedInfo& info) {
    // The routine gets the previous claim's handle before its own replaces it, so each claim waits
    // for the one before.
    lastClaim = StartRoutine(ShowResult(info, lastClaim));
}

void EventsManager::OnThresholdClaimed(const EventThresholdClaimedInfo& info) {
    lastClaim = StartRoutine(ShowThreshold(info, lastClaim));
}

Routine EventsManager::ShowResult(EventClaimedInfo info, RoutineHandle before) {
    co_await before;
    co_await Until([this] { return initialized; });
    // Taken from the content rather than the list, so that a result also shows for an event that
    // is not running here.
    const EventContentModel* record = meta::Content().events.Find(info.event_id());
    if (!record) co_return;

    const auto isShown = [id = info.event_id()] { return Presenter::Current().IsEventWindowOnTop(id); };
    meta::QueuePopup(meta::Popup::EVENT_CLAIM, {this, [record, info] { PresentResult(*record, info); }}, isShown);

    if (const auto event = meta::FindById(events, info.event_id())) {
        // `event` holds its own reference, so the erased event lives on for `onEventFinished`,
        // whose listeners already see the list without it.
        std::erase(events, event);
        OnEventsChanged();
        onEventFinished(event);
    }
}

Routine EventsManager::ShowThreshold(EventThresholdClaimedInfo info, RoutineHandle before) {
    co_await before;
    co_await Until([this] { return initialized; });
    const auto event = meta::FindById(events, info.event_id());
    const auto threshold = event ? meta::FindById(event->thresholds, info.threshold_id()) : nullptr;
    // A claim that comes after its event's result finds the event gone and shows nothing.
    if (!threshold) co_return;

    // Holds both pointers, as a result may take the event off the list before the popup opens.
    const auto show = [event, threshold, reward = info.reward()] {
        Presenter::Current().ShowEventReward(event, threshold, reward);
    };
    meta::QueuePopup(meta::Popup::EVENT_CLAIM, {this, show});
}

}  // namespace vantel
