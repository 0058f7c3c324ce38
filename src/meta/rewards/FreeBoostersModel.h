/*
 * Counts the free boosters a player owns and the time to the next one, with the slots and the wait
 * length read from the shared settings.
 */
#pragma once

#include "core/content/SettingsContentModel.h"
#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"
#include "engine/base/Clock.h"
#include "messages/Messages.h"

namespace vantel {

/// The slots that fill with free boosters as time passes.
class FreeBoostersModel : public UpdatableState<FreeBoostersModel> {
public:
    FreeBoostersModel(std::shared_ptr<const SettingsContentModel> settings, const FreeBoostersInfo& info);

    const std::string& BoosterId() const { return content->freeBoosterId; }
    int FreeBoostersSlotsNumber() const { return content->freeBoostersSlotsNumber; }
    int FreeBoosterDurationInSeconds() const { return content->freeBoosterDurationInSeconds; }
    int SecondsLeftToNext() const;

    void UpdateTimer();
    void OnBoosterClaimed();

    const std::shared_ptr<const SettingsContentModel> content;
    StateField<int> numberOfOwnedBoosters;

private:
    // A point in time rather than a running counter, so SecondsLeftToNext needs no ticking; it may
    // lie in the past while every slot is full.
    UtcTime nextFreePackTime;

    VANTEL_STATE(FreeBoostersModel, numberOfOwnedBoosters);
};

}  // namespace vantel
