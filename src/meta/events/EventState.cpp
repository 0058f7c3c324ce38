/*
 * Keeps one event's live state: it pairs the server's message with the content record, sums the
 * score and counts unseen news on the device. New steps travel from task to group to
 * `OnTaskProgress` and `OnTaskCompleted` here, which renew the score, ping the server when a
 * threshold's score is reached, and count news. Time moves only when `UpdateTimers` is called.
 */
#include "meta/events/EventState.h"

#include "engine/system/Preferences.h"
#include "meta/Common.h"
#include "meta/shop/ShopManager.h"

namespace vantel {

namespace {

constexpr const char* wasSeenPrefix = "Events_WasSeen_";
constexpr const char* progressPrefix = "Event_Progress_Amount_";

}  // namespace

EventState::EventState(const EventInfo& info)
    : contentModel(meta::Share(meta::Content().events.at(info.id()))), endTime(meta::InSeconds(info.ends_in())) {
    const auto& groups = contentModel->tasksGroups;
    // The loop below reads the message by the content's indices, so a shorter message would be
    // read past its end. Extra groups in the message are ignored.
    if (info.tasks_groups_size() < std::ssize(groups)) throw std::runtime_error("too few task groups");

    // Loaded before the listener is added, so that reading the flag does not write it back.
    wasSeen.SetValue(Preferences::HasKey(wasSeenPrefix + Id()));
    wasSeen.onStateChanged.Add(this, &EventState::StoreWasSeen);
    SetOffers(info);
    for (const auto& record : contentModel->thresholdRewards) {
        const bool claimed = std::ranges::count(info.thresholds_claimed(), record.id) > 0;
        AddThreshold(std::make_shared<EventThresholdState>(meta::Share(record), claimed));
    }
    // Groups have no ids on the wire: their position pairs them with their records.
    for (int index = 0; index < std::ssize(groups); ++index) {
        AddTab(std::make_shared<EventTabState>(meta::Share(groups.at(index)), info.tasks_groups(index)));
    }
    // The tasks got their steps in their own constructors, before this event listened to them, so
    // the first score has to be summed here.
    UpdateScore();
    UpdateEventPhase();
}

void EventState::AddThreshold(std::shared_ptr<EventThresholdState> threshold) {
    // The listener keeps this reference: growth of the vector moves the pointers, not the objects
    // they own.
    EventThresholdState& added = *thresholds.emplace_back(std::move(threshold));
    ObserveChild(added);
    added.obtained.onStateChanged.Add(this, [this, &added] {
        if (added.obtained.Value()) onThresholdReached(added);
    });
}

void EventState::AddTab(std::shared_ptr<EventTabState> tab) {
    EventTabState& added = *tabs.emplace_back(std::move(tab));
    ObserveChild(added);
    added.phase.onStateChanged.Add(this, [this, &added] {
        if (added.phase.Value() == EventTabPhase::FINISHED) onTabFinished(added);
        if (added.phase.Value() == EventTabPhase::STARTED) onTabUnlocked(added);
    });
    added.onTaskProgress.Add(this, &EventState::OnTaskProgress);
    added.onTaskCompleted.Add(this, &EventState::OnTaskCompleted);
}

int EventState::SecondsUntilEnd() const {
    return meta::SecondsUntil(endTime);
}

std::shared_ptr<EventThresholdState> EventState::NextThreshold() const {
    // Goes by list order and the `obtained` flag, not by score: with flags yes, no, yes this gives
    // the second threshold, and `PreviousThreshold` the third.
    for (const auto& threshold : thresholds) {
        if (!threshold->obtained.Value()) return threshold;
    }
    return nullptr;
}

std::shared_ptr<EventThresholdState> EventState::PreviousThreshold() const {
    std::shared_ptr<EventThresholdState> last;
    for (const auto& threshold : thresholds) {
        if (threshold->obtained.Value()) last = threshold;
    }
    return last;
}

void EventState::UpdateTimers() {
    const Lock lock = ModelLock();
    for (const auto& tab : tabs) tab->UpdateTimeCondition();
    UpdateEventPhase();
}

void EventState::UpdateEventPhase() {
    phase.SetValue(SecondsUntilEnd() <= 0 ? EventPhase::FINISHED : EventPhase::STARTED);
}

void EventState::SetOffers(const EventInfo& info) {
    offers.SetValue(
        std::make_shared<ShopItemInfoState::Table>(Manager::m.shopManager->RegisterAndGetOffers(info.offers())));
}

void EventState::OnShopItemPurchased(const std::string& offerId) {
    const auto* offer = offers.Value()->Find(offerId);
    if (!offer) return;
    // `offer` points into the table, so it must not be used after the erase. An offer with some
    // limit left stays, yet its purchase is still announced.
    if ((*offer)->Limit() == 0) offers.Value()->erase(offerId);
    onEventOfferPurchased(offerId);
}

void EventState::StoreWasSeen() {
    // The constructor asks only whether the key exists, so a stored 0 would count as seen; the key
    // has to go.
    wasSeen.Value() ? Preferences::SetInt(wasSeenPrefix + Id(), 1) : Preferences::DeleteKey(wasSeenPrefix + Id());
}

void EventState::UpdateScore() {
    int score = 0;
    for (const auto& tab : tabs) {
        for (const auto& task : tab->tasks) score += task->TotalPoints();
    }
    playerScore.SetValue(score);
}

void EventState::OnTaskProgress(EventTaskState& task) {
    UpdateScore();
    // The server hands out a threshold's reward along with its answer to any request.
    const auto next = NextThreshold();
    // Needs the fresh score. Reaching a threshold does not set `obtained`, so each further step
    // pings again until the reward is taken.
    if (next && playerScore.Value() >= next->PointsRequired()) meta::Connection().Ping();

    if (task.IsCumulative()) return;
    if (task.TaskType() == EventTaskType::ANIMAL_BEST_CATCH) {
        // With a stored best of 40, a total of 60 is stored and counted as news; later totals up
        // to 60 are not.
        if (task.GetBestHunt() >= task.TotalPoints()) return;
        task.SetBestHunt(task.TotalPoints());
        CountNews();
    } else if (!task.isCompleted.Value() && !task.IsInfinite()) {
        // A step that completes the task has already gone through `OnTaskCompleted`, so it counts
        // once. An infinite task completes at its first step and brings news only then.
        CountNews();
    }
}

void EventState::OnTaskCompleted(EventTaskState& task) {
    if (task.TaskType() != EventTaskType::ANIMAL_BEST_CATCH) CountNews();
}

void EventState::CountNews() {
    SetShowAnimation(true);
    SetLastOpenTaskProgress(LastOpenTaskProgress() + 1);
    RefreshIndicator();
}

bool EventState::ShowAnimation() const {
    return Preferences::GetInt(showAnimationPrefix + Id()) == 1;
}

void EventState::SetShowAnimation(bool value) const {
    Preferences::SetInt(showAnimationPrefix + Id(), value ? 1 : 0);
}

int EventState::LastOpenTaskProgress() const {
    return Preferences::GetInt(progressPrefix + Id());
}

void EventState::SetLastOpenTaskProgress(int value) const {
    Preferences::SetInt(progressPrefix + Id(), value);
}

void EventState::ResetCompletedTaskAnimation() {
    SetLastOpenTaskProgress(0);
    RefreshIndicator();
}

void EventState::RefreshIndicator() {
    completedTasks->SetAmount(LastOpenTaskProgress());
}

}  // namespace vantel
