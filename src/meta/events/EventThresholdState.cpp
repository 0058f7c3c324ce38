/*
 * Finds a threshold's neighbours by score among those of its parent event.
 */
#include "meta/events/EventThresholdState.h"

#include "meta/events/EventState.h"

namespace vantel {

EventThresholdState::EventThresholdState(std::shared_ptr<const EventThresholdRewardContentModel> record,
                                         bool isObtained)
    : contentModel(std::move(record)) {
    obtained.SetValue(isObtained);
}

std::shared_ptr<EventThresholdState> EventThresholdState::Prev() const {
    std::shared_ptr<EventThresholdState> last;
    for (const auto& other : GetParent<EventState>()->thresholds) {
        // Takes the last match in list order, which is the nearest only if scores rise along the
        // list. Among 100, 200, 200, 300, either 200 gets 100 here and 300 from `Next`.
        if (other->PointsRequired() < PointsRequired()) last = other;
    }
    return last;
}

std::shared_ptr<EventThresholdState> EventThresholdState::Next() const {
    for (const auto& other : GetParent<EventState>()->thresholds) {
        if (other->PointsRequired() > PointsRequired()) return other;
    }
    return nullptr;
}

}  // namespace vantel
