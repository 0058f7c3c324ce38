/*
 * Runs one group of tasks: it relays their progress to the event and works out whether the group
 * is still locked, open or over. A time condition and a tasks condition are kept apart, and
 * `Combine` merges them into `phase` when either changes. The tasks condition is first worked out
 * in `SetUpDependencies`, which looks up other groups and so needs them all added to the event.
 */
#include "meta/events/EventTabState.h"

#include "meta/Common.h"
#include "meta/events/EventState.h"

namespace vantel {

EventTabState::EventTabState(std::shared_ptr<const EventTasksGroupContentModel> record,
                             const EventInfo::EventTasksGroupInfo& info)
    : contentModel(std::move(record)),
      startTime(meta::InSeconds(info.unlocks_in())),
      endTime(meta::InSeconds(info.locks_in())) {
    for (const auto& task : contentModel->tasks) {
        // A task that the message leaves out starts at zero steps.
        const auto* progress = meta::FindBy(info.tasks(), &EventInfo::EventTaskInfo::id, task->id);
        AddTask(std::make_shared<EventTaskState>(meta::Share(*task),
                                                 progress ? static_cast<int>(progress->completions()) : 0));
    }
    CountCompletedTasks();
    timeCondition.onStateChanged.Add(this, &EventTabState::Combine);
    tasksCondition.onStateChanged.Add(this, &EventTabState::Combine);
    // Comes after `Combine` is attached, or the first time condition would not reach `phase`.
    UpdateTimeCondition();
}

void EventTabState::AddTask(std::shared_ptr<EventTaskState> task) {
    EventTaskState& added = *tasks.emplace_back(std::move(task));
    ObserveChild(added);
    added.isCompleted.onStateChanged.Add(this, [this, &added] {
        // Raised before the recount, so its listeners still read the old `tasksCompleted`.
        if (added.isCompleted.Value()) onTaskCompleted(added);
        CountCompletedTasks();
    });
    added.stepsFinished.onStateChanged.Add(this, [this, &added] { onTaskProgress(added); });
}

void EventTabState::CountCompletedTasks() {
    const auto isCompleted = [](const auto& task) { return task->isCompleted.Value(); };
    tasksCompleted.SetValue(static_cast<int>(std::ranges::count_if(tasks, isCompleted)));
}

int EventTabState::SecondsUntilStart() const {
    return meta::SecondsUntil(startTime);
}

int EventTabState::SecondsUntilEnd() const {
    return meta::SecondsUntil(endTime);
}

EventTabVisbility EventTabState::Visibility() const {
    switch (phase.Value()) {
        case EventTabPhase::NOT_STARTED: return contentModel->stillLocked;
        case EventTabPhase::FINISHED: return contentModel->alreadyLocked;
        default: return EventTabVisbility::VISIBLE_WITH_CONTENT;
    }
}

void EventTabState::SetUpDependencies() {
    if (const auto group = GroupOf(contentModel->unlockedBy)) {
        unlockTabNameDependency = group->Name();
        unlockDependency = Follow(*group, contentModel->unlockedBy);
    }
    if (const auto group = GroupOf(contentModel->lockedBy)) lockDependency = Follow(*group, contentModel->lockedBy);
    // Needed even without dependencies: an empty unlock list counts as fulfilled, and this call
    // then sets the tasks condition to STARTED.
    CheckDependencies();
}

std::shared_ptr<EventTabState> EventTabState::GroupOf(const Dependency& dependency) const {
    if (dependency.IsAbsent()) return nullptr;
    auto group = meta::FindById(GetParent<EventState>()->tabs, dependency.taskGroupId);
    // An unknown group is logged and then treated like an absent dependency: it neither holds this
    // group shut nor closes it.
    if (!group)
        Log::Error("The task group \"{}\" depends on the unknown group \"{}\"", Id(), dependency.taskGroupId.c_str());
    return group;
}

std::vector<Ref<EventTaskState>> EventTabState::Follow(const EventTabState& group, const Dependency& dependency) {
    std::vector<Ref<EventTaskState>> required;
    for (const auto& task : group.tasks) {
        if (std::ranges::count(dependency.requiredTasks, task->Id()) == 0) continue;
        required.emplace_back(task.get());
        task->onValueChanged.Add(this, &EventTabState::CheckDependencies);
    }
    return required;
}

void EventTabState::CheckDependencies() {
    const auto isCompleted = [](const Ref<EventTaskState>& task) { return task->isCompleted.Value(); };
    const bool unlocked = std::ranges::all_of(unlockDependency, isCompleted);
    // `all_of` is true for an empty list, so without the first test a group with no lock tasks
    // would finish as soon as it unlocked.
    const bool locked = !lockDependency.empty() && std::ranges::all_of(lockDependency, isCompleted);
    if (!unlocked) return tasksCondition.SetValue(EventTabPhase::NOT_STARTED);
    tasksCondition.SetValue(locked ? EventTabPhase::FINISHED : EventTabPhase::STARTED);
}

void EventTabState::UpdateTimeCondition() {
    // With `ends` at 0 the message's times are ignored and the condition is STARTED. Otherwise,
    // given 60 seconds to unlock and 3600 to lock, it is NOT_STARTED for the first 60, then
    // STARTED, and FINISHED from 3600 on.
    const bool isTimed = contentModel->ends != 0;
    if (isTimed && SecondsUntilStart() > 0) return timeCondition.SetValue(EventTabPhase::NOT_STARTED);
    timeCondition.SetValue(isTimed && SecondsUntilEnd() <= 0 ? EventTabPhase::FINISHED : EventTabPhase::STARTED);
}

// Either condition can close the group; it takes both to open it.
void EventTabState::Combine(const StateField<EventTabPhase>& changed) {
    // If time turns STARTED while tasks are NOT_STARTED, the two differ and `phase` stays. When
    // tasks turn STARTED too, they agree and `phase` opens. A later FINISHED from either side
    // passes at once.
    if (changed.Value() != EventTabPhase::STARTED || timeCondition.Value() == tasksCondition.Value())
        phase.SetValue(changed.Value());
}

}  // namespace vantel
