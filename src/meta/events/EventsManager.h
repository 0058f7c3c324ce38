#pragma once

#include "core/Manager.h"
#include "meta/events/EventState.h"
#include "net/session/MessageListener.h"

namespace vantel {

/// Owns the running events: advances their timers, applies the server's news and queues their rewards.
class EventsManager : public Manager {
public:
    void OnLoginReply(const LoginReply& reply);

    /// In ascending `Order`. An event whose time has run out stays until its result comes.
    const std::vector<std::shared_ptr<EventState>>& Events() const { return events; }
    /// Ignores an event that it holds already; logs and skips one that does not fit the content.
    void NewEvent(const EventInfo& info);
    /// Whether a task of an open group names the animal.
    bool IsEventAnimal(const std::string& animalId) const;

    // Both wait until the login's events are built, and each for the claim that came before it.
    void OnEventClaimed(const EventClaimedInfo& info);
    void OnThresholdClaimed(const EventThresholdClaimedInfo& info);

    static void GetRanking(const EventState& event, Callback<const GetEventRankingReply&> onReply);
    /// Takes nothing from the reply but the offers.
    void RefreshEventsOffers(const GetEventsReply& reply);

    Event<std::shared_ptr<EventState>> onEventStarted;
    /// Its result has come, and it has left the list.
    Event<std::shared_ptr<EventState>> onEventFinished;
    /// `IsEventAnimal` may answer differently now.
    Event<> onEventLuteCardsChange;
    /// The events that the player has not opened yet.
    const std::shared_ptr<NotificationAmountModel> newEventsNotif = std::make_shared<NotificationAmountModel>();

private:
    void OnStart() override;
    void OnFrame() override;

    void OnNewEventStarted(const NewEventStartedInfo& push);
    void OnEventsChanged();
    void CheckNewEventNotificator();
    void SetEventsAnimals();
    Routine SetUpDependencies(std::shared_ptr<EventState> event);
    void OnEventPhaseChanged(const StateField<EventPhase>& phase);
    void OnTaskUpdate(const EventTaskUpdateInfo& update);
    void OnNewShopItem();
    void OnShopItemPurchased(const std::string& offerId);
    Routine ShowResult(EventClaimedInfo info, RoutineHandle before);
    Routine ShowThreshold(EventThresholdClaimedInfo info, RoutineHandle before);

    std::vector<std::shared_ptr<EventState>> events;
    std::vector<std::string> animalsIdInEvents;
    bool initialized = false;
    /// The latest claim. One that finds the events ready must not overtake one still waiting for them: an event's
    /// end would take the event away from a threshold reward that came first.
    RoutineHandle lastClaim;
    MessageListener<EventTaskUpdateInfo> taskUpdateListener;
    MessageListener<NewEventStartedInfo> newEventListener;
    MessageListener<NewShopItemAvailableNotice> newShopItemListener;

    VANTEL_FIELDS(EventsManager, Manager);
};

}  // namespace vantel
