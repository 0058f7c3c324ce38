#pragma once

#include "core/content/EventTaskContentModel.h"
#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"

namespace vantel {

/// One task of an event. The server counts its steps, and all else follows from them. Its parent is the
/// `EventTabState`.
class EventTaskState : public UpdatableState<EventTaskState> {
public:
    EventTaskState(std::shared_ptr<const EventTaskContentModel> record, int steps);

    const std::string& Id() const { return contentModel->id; }
    EventTaskType TaskType() const { return contentModel->type; }
    /// The localised text, with the task's conditions in its placeholders.
    std::string Name() const;

    /// Whether it pays once, on completion, rather than for each step.
    bool IsCumulative() const { return contentModel->cumulative; }
    bool IsInfinite() const { return MaxSteps() == 0; }
    int MaxSteps() const { return contentModel->limit; }
    /// May exceed 1, and means nothing for an infinite task.
    float Progress() const { return static_cast<float>(stepsFinished.Value()) / static_cast<float>(MaxSteps()); }
    int PointsPerStep() const;
    int TotalPoints() const;

    /// The most points that a best-catch task has been worth on this device.
    int GetBestHunt() const;
    void SetBestHunt(int points) const;

    const std::shared_ptr<const EventTaskContentModel> contentModel;
    StateField<int> stepsFinished;
    StateField<bool> isCompleted;

private:
    void CheckCompletion();
    std::string Fill(const std::string& placeholder) const;

    VANTEL_STATE(EventTaskState, stepsFinished, isCompleted);
};

}  // namespace vantel
