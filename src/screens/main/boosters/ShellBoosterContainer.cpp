/*
 * Shows how far the player is towards a booster paid for with shells. Two counters in the shared
 * model, the shells owned and the boosters still available, decide one of three stages, and a
 * change in either runs Refresh. Refresh sets what both layouts have in common, then leaves the
 * rest to ShowStage and ProgressText. The model has to be stored before anything else, since the
 * booster's id and the stage are read from it.
 */
#include "screens/main/boosters/ShellBoosterContainer.h"

#include "core/assets/AssetBundleImage.h"
#include "core/util/ExtensionMethods.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Text.h"
#include "meta/rewards/RewardManager.h"
#include "screens/shop/previews/BoosterPreview.h"
#include "ui/texts/Timer.h"

namespace vantel {

void AShellBoosterContainer::SetShellBoosters(std::shared_ptr<ShellBoostersModel> model) {
    shellBoostersModel = std::move(model);
    Host().SetActive(shellBoostersModel->content->enableShellBoosters);
    shellBoostersModel->numberOfOwnedShells.onStateChanged.Add(this, &AShellBoosterContainer::Refresh);
    shellBoostersModel->savedShellBoosters.onStateChanged.Add(this, &AShellBoosterContainer::Refresh);
    if (const auto booster = Booster()) bundleImage->SetEntry(booster->IconAssetBundle());
    Refresh();
}

AShellBoosterContainer::Stage AShellBoosterContainer::CurrentStage() const {
    // The limit outranks the shells: with no boosters left, even 12 shells of 10 needed give
    // DailyLimitReached.
    if (shellBoostersModel->savedShellBoosters.Value() <= 0) return Stage::DailyLimitReached;
    // Having exactly the number needed is enough.
    const bool hasEnough = shellBoostersModel->numberOfOwnedShells.Value() >= shellBoostersModel->ShellsNeeded();
    return hasEnough ? Stage::Claimable : Stage::Collecting;
}

void AShellBoosterContainer::Refresh() {
    const Stage stage = CurrentStage();
    lockedImage->SetActive(stage == Stage::DailyLimitReached);
    progressRow->SetActive(stage == Stage::Collecting);
    SetClaimable(stage == Stage::Claimable);
    animator->SetBool("Unlock", stage == Stage::Claimable);
    ShowStage(stage);
    // Only the widgets that the stage shows get new values. When the booster can be claimed, both
    // the countdown and the progress row are left as they were.
    if (stage == Stage::DailyLimitReached) {
        timer->SetTimeInSeconds(shellBoostersModel->SecondsLeftToNextReset());
    } else if (stage == Stage::Collecting) {
        const int shells = shellBoostersModel->numberOfOwnedShells.Value();
        const int needed = shellBoostersModel->ShellsNeeded();
        amount->SetText(ProgressText(shells, needed));
        // Collecting means fewer shells than needed, so with a count of 0 or more the divisor is
        // above 0 and the result stays below 1: 3 of 10 fills 0.3.
        fillBar->SetFillAmount(static_cast<float>(shells) / static_cast<float>(needed));
    }
}

const std::string& AShellBoosterContainer::BoosterId() const {
    return shellBoostersModel->BoosterId();
}

void AShellBoosterContainer::Claim() {
    Manager::m.rewardManager->ClaimShellBoosterRequest();
}

void AShellBoosterContainer::ShowInfo() {
    // The values fill the description in this order: first the shells needed, then the boosters
    // left.
    BoosterPreview::ShowContents(Booster())->SetupCta("mainscreen_shell_boosters_tooltip_title",
                                                      "mainscreen_shell_boosters_tooltip_description",
                                                      {std::to_string(shellBoostersModel->ShellsNeeded()),
                                                       std::to_string(shellBoostersModel->savedShellBoosters.Value())});
}

void ShellBoosterContainer::ShowStage(Stage stage) {
    SetActive(timer, stage == Stage::DailyLimitReached);
    timerRow->SetActive(stage == Stage::DailyLimitReached);
}

std::string ShellBoosterContainer::ProgressText(int shells, int needed) const {
    return fmt::format("{}/{}", shells, needed);
}

void ShellBoosterContainerNew::ShowStage(Stage stage) {
    // Unlike the first layout, this one keeps the row visible while shells are being collected,
    // not just at the daily limit.
    timerRow->SetActive(stage != Stage::Claimable);
    ShowBoosterGreyed(*boosterImage, stage != Stage::Claimable, desaturateMat);
}

std::string ShellBoosterContainerNew::ProgressText(int shells, int needed) const {
    // The colour tag covers only the shells owned, so in "3/10" just the 3 is tinted.
    return fmt::format("<color=#B7DE3B>{}</color>/{}", shells, needed);
}

}  // namespace vantel
