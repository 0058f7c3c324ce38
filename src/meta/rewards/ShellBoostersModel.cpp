/*
 * Tracks the shells that pay for a booster and the openings left, topping the openings up once a
 * day.
 */
#include "meta/rewards/ShellBoostersModel.h"

#include "meta/Common.h"

namespace vantel {

ShellBoostersModel::ShellBoostersModel(std::shared_ptr<const SettingsContentModel> settings,
                                       const ShellBoostersInfo& info)
    : content(std::move(settings)), nextResetTime(meta::InSeconds(info.seconds_left_to_reset())) {
    // The login's count is taken as the server sent it; only later changes are cut.
    numberOfOwnedShells.SetValue(info.number_of_owned_shells());
    savedShellBoosters.SetValue(info.saved_shell_boosters());
    numberOfOwnedShells.onStateChanged.Add(this, &ShellBoostersModel::CapShells);
}

int ShellBoostersModel::SecondsLeftToNextReset() const {
    return meta::SecondsUntil(nextResetTime);
}

void ShellBoostersModel::UpdateTimer() {
    if (SecondsLeftToNextReset() > 0) return;
    // Steps from the old deadline rather than from now, which keeps the time of day; after several
    // missed days, successive calls each add one day's limit.
    nextResetTime += std::chrono::days(1);
    // With 2 saved, a daily limit of 3 and a maximum of 4, the result is 4, not 5.
    savedShellBoosters.SetValue(
        std::min(MaxAvailableShellBoosters(), savedShellBoosters.Value() + DailyShellBoostersLimit()));
}

void ShellBoostersModel::OnBoosterClaimed() {
    numberOfOwnedShells.SetValue(0);
    savedShellBoosters.SetValue(savedShellBoosters.Value() - 1);
}

void ShellBoostersModel::CapShells() {
    numberOfOwnedShells.SetValue(std::min(numberOfOwnedShells.Value(), ShellsNeeded()));
}

}  // namespace vantel
