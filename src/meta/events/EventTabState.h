#pragma once

#include "core/content/EventContentModel.h"
#include "engine/base/Clock.h"
#include "messages/Messages.h"
#include "meta/events/EventTaskState.h"

namespace vantel {

enum class EventTabPhase { NOT_STARTED, STARTED, FINISHED };

/// A group of an event's tasks, which opens and closes by time and by the tasks of other groups. Its parent is the
/// `EventState`.
class EventTabState : public UpdatableState<EventTabState> {
public:
    using Tasks = std::vector<std::shared_ptr<EventTaskState>>;

    EventTabState(std::shared_ptr<const EventTasksGroupContentModel> record,
                  const EventInfo::EventTasksGroupInfo& info);

    const std::string& Id() const { return contentModel->id; }
    /// A text id.
    const std::string& Name() const { return contentModel->nameId; }
    int TotalTasks() const { return static_cast<int>(tasks.size()); }
    int SecondsUntilStart() const;
    int SecondsUntilEnd() const;
    EventTabVisbility Visibility() const;

    /// Starts to follow the tasks of other groups that open and close this one. It cannot start before that.
    void SetUpDependencies();
    void UpdateTimeCondition();

    const std::shared_ptr<const EventTasksGroupContentModel> contentModel;
    StateField<int> tasksCompleted;
    Tasks tasks;
    /// What the two conditions amount to.
    StateField<EventTabPhase> phase;
    StateField<EventTabPhase> timeCondition;
    StateField<EventTabPhase> tasksCondition;
    /// The text id of the group whose tasks open this one.
    std::string unlockTabNameDependency;

    Event<EventTaskState&> onTaskCompleted;
    Event<EventTaskState&> onTaskProgress;

private:
    using Dependency = Optional<EventTasksGroupContentModel::EventTaskGroupDependency>;

    void AddTask(std::shared_ptr<EventTaskState> task);
    void CountCompletedTasks();
    std::shared_ptr<EventTabState> GroupOf(const Dependency& dependency) const;
    std::vector<Ref<EventTaskState>> Follow(const EventTabState& group, const Dependency& dependency);
    void CheckDependencies();
    void Combine(const StateField<EventTabPhase>& changed);

    const UtcTime startTime;
    const UtcTime endTime;
    std::vector<Ref<EventTaskState>> unlockDependency;
    std::vector<Ref<EventTaskState>> lockDependency;

    VANTEL_STATE(EventTabState, tasksCompleted, phase, timeCondition, tasksCondition);
};

}  // namespace vantel
