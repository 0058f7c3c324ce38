/*
 * Fills free booster slots one at a time against a deadline that UpdateTimer checks, and restarts
 * that deadline when a claim opens a slot in a full set.
 */
#include "meta/rewards/FreeBoostersModel.h"

#include "meta/Common.h"

namespace vantel {

FreeBoostersModel::FreeBoostersModel(std::shared_ptr<const SettingsContentModel> settings, const FreeBoostersInfo& info)
    : content(std::move(settings)), nextFreePackTime(meta::InSeconds(info.seconds_left_to_next())) {
    numberOfOwnedBoosters.SetValue(info.number_of_owned_boosters());
}

int FreeBoostersModel::SecondsLeftToNext() const {
    return meta::SecondsUntil(nextFreePackTime);
}

void FreeBoostersModel::UpdateTimer() {
    const int owned = numberOfOwnedBoosters.Value();
    // At most one booster is added per call, and the next wait is counted from now, so time past
    // the deadline is not carried over.
    if (owned >= FreeBoostersSlotsNumber() || SecondsLeftToNext() >= 1) return;
    nextFreePackTime = meta::InSeconds(FreeBoosterDurationInSeconds());
    numberOfOwnedBoosters.SetValue(owned + 1);
}

// With 3 slots, going from 3 to 2 starts a full wait, while going from 2 to 1 leaves the running
// one alone.
void FreeBoostersModel::OnBoosterClaimed() {
    const int owned = numberOfOwnedBoosters.Value();
    // The timer stands still while every slot is full.
    if (owned == FreeBoostersSlotsNumber()) nextFreePackTime = meta::InSeconds(FreeBoosterDurationInSeconds());
    numberOfOwnedBoosters.SetValue(owned - 1);
}

}  // namespace vantel
