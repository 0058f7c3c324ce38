#pragma once

#include "core/content/EventContentModel.h"
#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"

namespace vantel {

/// A score of an event that earns a reward. Its parent is the `EventState`.
class EventThresholdState : public UpdatableState<EventThresholdState> {
public:
    EventThresholdState(std::shared_ptr<const EventThresholdRewardContentModel> record, bool isObtained);

    const std::string& Id() const { return contentModel->id; }
    /// A text id.
    const std::string& Name() const { return contentModel->nameId; }
    const AssetBundleEntry& IconClosed() const { return contentModel->iconClosed; }
    const AssetBundleEntry& IconOpened() const { return contentModel->iconOpened; }
    float Position() const { return contentModel->position; }
    const ItemPackModel& Reward() const { return contentModel->reward; }
    int PointsRequired() const { return contentModel->score; }

    /// The last threshold with a lower score, and the first with a higher one; null if there is none.
    std::shared_ptr<EventThresholdState> Prev() const;
    std::shared_ptr<EventThresholdState> Next() const;

    const std::shared_ptr<const EventThresholdRewardContentModel> contentModel;
    /// Set by the window in which the player takes the reward, never by the score.
    StateField<bool> obtained;

    VANTEL_STATE(EventThresholdState, obtained);
};

}  // namespace vantel
