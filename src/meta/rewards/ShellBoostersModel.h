#pragma once

#include "core/content/SettingsContentModel.h"
#include "core/state/StateField.h"
#include "core/state/UpdatableState.h"
#include "engine/base/Clock.h"
#include "messages/Messages.h"

namespace vantel {

/// The booster that shells from duels pay for, as often as the daily allowance lets it.
class ShellBoostersModel : public UpdatableState<ShellBoostersModel> {
public:
    ShellBoostersModel(std::shared_ptr<const SettingsContentModel> settings, const ShellBoostersInfo& info);

    const std::string& BoosterId() const { return content->shellBoosterId; }
    int ShellsNeeded() const { return content->shellsNeeded; }
    int DailyShellBoostersLimit() const { return content->dailyShellBoostersLimit; }
    int MaxAvailableShellBoosters() const { return content->maxAvailableShellBoosters; }
    int SecondsLeftToNextReset() const;

    void UpdateTimer();
    void OnBoosterClaimed();

    const std::shared_ptr<const SettingsContentModel> content;
    /// Shells beyond `ShellsNeeded` are not kept once it changes; the login's count stands as it came.
    StateField<int> numberOfOwnedShells;
    /// How many more can be opened.
    StateField<int> savedShellBoosters;

private:
    void CapShells();

    UtcTime nextResetTime;

    VANTEL_STATE(ShellBoostersModel, numberOfOwnedShells, savedShellBoosters);
};

}  // namespace vantel
