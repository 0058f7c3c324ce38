/*
 * Runs the content's recurring events for a player, with one record of steps and claimed
 * thresholds per event. Advance starts events and finishes those whose period is over, and Finish
 * pays the reward and begins the next run. Count passes a deed through StepsOf for the tasks of
 * the open tabs; Step then stores the progress, tells the client and grants the thresholds
 * reached. Scores, ranks and open tabs are not stored but worked out by Run from the record and
 * the clock.
 */
#include "server/game/Events.h"

#include <cmath>

#include "server/game/Backpack.h"
#include "server/game/Bots.h"
#include "server/game/Chance.h"
#include "server/game/Packs.h"
#include "server/game/Progress.h"
#include "server/game/Shop.h"
#include "server/game/Standings.h"

namespace server::events {

namespace {

using vantel::EventContentModel;
using vantel::EventTaskContentModel;
using vantel::EventTasksGroupContentModel;

/// The client drops the start of an event until it has loaded the content, and does not say when it has. So an event
/// that ended while the player was away is sent once more with this little time left. The client pings when that has
/// run out, and only then learns the result.
constexpr int lastGlimpseSeconds = 2;
/// A client that has been logged in this long is taken to have the content even without a ping.
constexpr std::chrono::seconds contentLoadTime{30};

/// An event and the player's run of it.
class Run {
public:
    // Needs a record, so TakesPart must hold. The current period supplies length and offset, and
    // its index is then replaced by the recorded one: a run begun in period 7 and looked at in
    // period 9 still has the end of period 7, and so has ended.
    Run(const Turn& turn, const EventContentModel& event)
        : turn(turn), event(event), record(turn.player.events().at(event.id)), period(CurrentPeriod(turn, event)) {
        period.index = record.period();
    }

    bool HasEnded() const { return turn.now >= period.End(); }
    bool HasRanking() const { return event.hasRanking && !event.singlePlayer; }
    int64_t Steps(const EventTaskContentModel& task) const { return ValueOr(record.completions(), task.id); }

    bool IsOpen(const EventTasksGroupContentModel& group) const {
        // AreComplete is true for an empty list, so without the first test a tab that nothing
        // locks would always be locked. For unlockedBy the same answer is right: a tab with no
        // requirements is open.
        const bool isLocked = !group.lockedBy.requiredTasks.empty() && AreComplete(group.lockedBy.requiredTasks);
        return !HasEnded() && turn.now >= OpensAt(group) && turn.now < ClosesAt(group) &&
               AreComplete(group.unlockedBy.requiredTasks) && !isLocked;
    }

    /// The client's own sum.
    int Score() const {
        int score = 0;
        ForEachTask([&](const EventTaskContentModel& task) {
            // A cumulative task pays once, when complete, and others pay for each step. At 5
            // points and a limit of 100, 99 cumulative steps are worth 0 and 100 are worth 5,
            // while 3 steps of another task are worth 15.
            const int64_t paidSteps = task.cumulative ? int64_t{IsComplete(task)} : Steps(task);
            // The points are rounded before they are multiplied: 3 steps at 2.4 points make 6.
            score = backpack::Added(score, paidSteps * std::llrint(task.pointsPerCompletion));
        });
        return score;
    }

    // Bots have no records; their scores are made up from the last threshold's score, their skill
    // and the time gone by. With 1000 as that score, a strength of 1 and an effort of 0.5, a bot
    // stands at 275 halfway through, as the time factor is then 0.55. Without thresholds the bots
    // stay at 0.
    Standings Rank() const {
        const double best = event.thresholdRewards.empty() ? 0 : event.thresholdRewards.back().score;
        const double time = std::clamp(static_cast<double>(turn.now - period.Start()) / period.length, 0.0, 1.0);
        return {turn, Standings::UnlessZero(Score()), [&](int64_t bot) {
                    const double effort =
                        bots::Skill(turn, bot) * std::lerp(0.4, 1, FixedChance(event.id, bot, period.index));
                    const double score = best * turn.rules.bots.eventStrength * effort * std::lerp(0.1, 1, time);
                    return Standings::UnlessZero(static_cast<int>(score));
                }};
    }

    EventInfo Describe() const {
        EventInfo info;
        info.set_id(event.id);
        // Also holds for a run that is already over, which is how the client gets to see it once
        // more.
        info.set_ends_in(std::max(turn.SecondsUntil(period.End()), lastGlimpseSeconds));
        *info.mutable_thresholds_claimed() = record.thresholds_claimed();
        if (!HasEnded()) *info.mutable_offers() = shop::EventOffers(turn, event);
        if (HasRanking()) *info.mutable_ranking_entry() = Rank().OwnEntry();
        for (const EventTasksGroupContentModel& group : event.tasksGroups) {
            EventInfo::EventTasksGroupInfo& tab = *info.add_tasks_groups();
            tab.set_unlocks_in(turn.SecondsUntil(OpensAt(group)));
            tab.set_locks_in(turn.SecondsUntil(ClosesAt(group)));
            for (const auto& task : group.tasks) {
                EventInfo::EventTaskInfo& progress = *tab.add_tasks();
                progress.set_id(task->id);
                progress.set_completions(Steps(*task));
            }
        }
        return info;
    }

private:
    void ForEachTask(const std::function<void(const EventTaskContentModel&)>& visit) const {
        for (const EventTasksGroupContentModel& group : event.tasksGroups) {
            for (const auto& task : group.tasks) visit(*task);
        }
    }

    // A limit of zero means no limit for Step, but here the first step completes such a task.
    bool IsComplete(const EventTaskContentModel& task) const { return Steps(task) >= std::max(task.limit, 1); }

    // Goes through the event's own tasks in all tabs and not through the ids, so an id that
    // belongs to none of them is ignored.
    bool AreComplete(const std::vector<std::string>& taskIds) const {
        bool all = true;
        ForEachTask(
            [&](const auto& task) { all = all && (std::ranges::count(taskIds, task.id) == 0 || IsComplete(task)); });
        return all;
    }

    // A tab with an end of zero has no times of its own and lasts as long as the event. For others
    // the opening comes from the server's rules and the closing from the content, both in minutes
    // from the start of the period.
    Millis OpensAt(const EventTasksGroupContentModel& group) const {
        if (group.ends == 0) return period.Start();
        return period.Start() + ValueOr(ValueOr(turn.rules.events, event.id).tabOpensAfterMinutes, group.id) * minute;
    }

    Millis ClosesAt(const EventTasksGroupContentModel& group) const {
        return group.ends == 0 ? period.End() : period.Start() + group.ends * minute;
    }

    const Turn& turn;
    const EventContentModel& event;
    // Refers to the player's own record, so a Run sees steps stored after it was made, and must
    // not be used once the record is cleared or erased.
    const EventRun& record;
    Period period;
};

bool TakesPart(const Turn& turn, const EventContentModel& event) {
    return turn.player.events().contains(event.id);
}

void Start(Turn& turn, const EventContentModel& event) {
    EventRun& record = (*turn.player.mutable_events())[event.id];
    // An earlier run's steps and claimed thresholds go, so the new run can earn them again.
    record.Clear();
    // Set before the Run below is made, which reads its period from the record.
    record.set_period(CurrentPeriod(turn, event).index);
    *turn.Push<NewEventStartedInfo>().mutable_event() = Run(turn, event).Describe();
}

void GrantThresholds(Turn& turn, const EventContentModel& event) {
    const int score = Run(turn, event).Score();
    EventRun& record = turn.player.mutable_events()->at(event.id);
    for (const vantel::EventThresholdRewardContentModel& threshold : event.thresholdRewards) {
        if (score < threshold.score || std::ranges::count(record.thresholds_claimed(), threshold.id) > 0) continue;
        // Marked before the reward is granted, so that it would not be paid twice should the grant
        // lead back here.
        record.add_thresholds_claimed(threshold.id);
        auto& info = turn.Push<EventThresholdClaimedInfo>();
        info.set_event_id(event.id);
        info.set_threshold_id(threshold.id);
        info.set_score(score);
        packs::GrantIn(turn, info, threshold.reward);
    }
}

void Step(Turn& turn, const EventContentModel& event, const EventTasksGroupContentModel& group,
          const EventTaskContentModel& task, int64_t steps) {
    const int before = static_cast<int>(Run(turn, event).Steps(task));
    // From 8 steps, 5 more under a limit of 10 give 10; without a limit the count stops at
    // INT32_MAX.
    const int after = std::min(backpack::Added(before, steps), task.limit > 0 ? task.limit : INT32_MAX);
    // A task at its limit, or a negative number of steps, changes nothing and sends nothing.
    if (after <= before) return;
    (*turn.player.mutable_events()->at(event.id).mutable_completions())[task.id] = after;

    auto& update = turn.Push<EventTaskUpdateInfo>();
    update.set_event_id(event.id);
    update.set_group_id(group.id);
    update.set_task_id(task.id);
    update.set_completions(after);
    // Comes after the steps are stored, as the score is computed from the record.
    GrantThresholds(turn, event);
}

}  // namespace

// An event without rules of its own has an offset of zero.
Period CurrentPeriod(const Turn& turn, const EventContentModel& event) {
    const EventRules* rules = turn.rules.events.Find(event.id);
    return Period::At(turn.now, event.durationInMinutes * minute, rules ? rules->offsetMinutes * minute : 0);
}

void Advance(Turn& turn) {
    if (turn.world.clock.Elapsed() - turn.visit.loggedInAt >= contentLoadTime) turn.visit.clientHasContent = true;
    if (!progress::HasFeature(turn, progress::Feature::EVENTS)) return;
    for (const auto& [id, event] : turn.content.events) {
        if (!TakesPart(turn, event)) {
            // A run that is over waits here until the client has the content. Meanwhile its tabs
            // are closed, so deeds do not count for it.
            Start(turn, event);
        } else if (Run(turn, event).HasEnded() && turn.visit.clientHasContent) {
            Finish(turn, event);
        }
    }
}

void DropUnplayed(Turn& turn) {
    for (const auto& [id, event] : turn.content.events) {
        if (!TakesPart(turn, event)) continue;
        // Without a record the next Advance starts the event anew, and the client gets no result
        // for a run without points. Steps of an unfinished cumulative task are dropped too, as
        // they score nothing. The loop runs over the content, so erasing from the player's map
        // does not disturb it.
        if (const Run run(turn, event); run.HasEnded() && run.Score() == 0) turn.player.mutable_events()->erase(id);
    }
}

// Does not check that the time is up, which is left to the caller. When called early, it starts
// the same period again from nothing.
void Finish(Turn& turn, const EventContentModel& event) {
    Require(TakesPart(turn, event), "the player has no events yet");
    const Run run(turn, event);
    auto& info = turn.Push<EventClaimedInfo>();
    info.set_event_id(event.id);
    info.set_score(run.Score());
    if (run.HasRanking()) info.set_rank(run.Rank().OwnPlace());
    // Whoever scored in an event without a ranking counts as its winner.
    const int place = run.HasRanking() ? static_cast<int>(info.rank()) : std::min(run.Score(), 1);
    packs::GrantIn(turn, info, packs::RewardOfPlace(event.rankingRewards, place));
    // Read before Start, which clears the record.
    turn.player.set_last_event_thresholds(turn.player.events().at(event.id).thresholds_claimed_size());
    Start(turn, event);
}

void Count(Turn& turn, const Deed& deed) {
    for (const auto& [id, event] : turn.content.events) {
        if (!TakesPart(turn, event)) continue;
        // Settled first, so that the deed which opens a tab does not count in it too.
        const Run run(turn, event);
        std::vector<const EventTasksGroupContentModel*> open;
        for (const EventTasksGroupContentModel& group : event.tasksGroups) {
            if (run.IsOpen(group)) open.push_back(&group);
        }
        for (const EventTasksGroupContentModel* group : open) {
            for (const auto& task : group->tasks) {
                // The steps are read anew for each task, so a best catch is compared with what is
                // stored now.
                const int64_t steps = StepsOf(deed, *task, run.Steps(*task), turn.content);
                if (steps > 0) Step(turn, event, *group, *task, steps);
            }
        }
    }
}

// Works on closed tabs too, since the times and locks are not looked at; the task's limit still
// holds in Step.
void AddSteps(Turn& turn, const EventContentModel& event, const std::string& taskId, int steps) {
    Require(TakesPart(turn, event), "the player has no events yet");
    for (const EventTasksGroupContentModel& group : event.tasksGroups) {
        for (const auto& task : group.tasks) {
            if (task->id == taskId) return Step(turn, event, group, *task, steps);
        }
    }
    throw Refusal("unknown task");
}

// Includes runs that are over but not yet finished.
google::protobuf::RepeatedPtrField<EventInfo> Describe(const Turn& turn) {
    google::protobuf::RepeatedPtrField<EventInfo> running;
    for (const auto& [id, event] : turn.content.events) {
        if (TakesPart(turn, event)) *running.Add() = Run(turn, event).Describe();
    }
    return running;
}

GetEventsReply List(Turn& turn, const GetEventsRequest&) {
    GetEventsReply reply;
    *reply.mutable_events() = Describe(turn);
    return reply;
}

GetEventRankingReply Ranking(Turn& turn, const GetEventRankingRequest& request) {
    GetEventRankingReply reply;
    *reply.mutable_self()->mutable_entry() = turn.player.info();
    const EventContentModel* event = turn.content.events.Find(request.event_id());
    // For an unknown event, or one the player has no record of, the reply keeps just the player's
    // own entry and nothing is refused.
    if (event && TakesPart(turn, *event)) Run(turn, *event).Rank().Fill(reply);
    return reply;
}

Pong AnswerPing(Turn& turn, const Ping&) {
    // Lets the next Advance finish the runs that have been waiting for the client.
    turn.visit.clientHasContent = true;
    return {};
}

}  // namespace server::events
