/*
 * Announces a new level or a newly opened location, and closes each window only after its hiding
 * animation. In both, a click disables the button and starts the animation. The level-up window
 * then waits in a routine for windowHide, while the location window is dismissed by WindowHidden.
 * A level's reward is presented after its window has been dismissed.
 */
#include "screens/progress/ProgressWindows.h"

#include "core/texts/LingroveManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Common.h"
#include "meta/Popups.h"
#include "meta/ports/Presenter.h"
#include "meta/world/LocationModel.h"
#include "screens/album/LocationThumbnail.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/texts/Localizer.h"
#include "ui/widgets/Displays.h"

namespace vantel {
namespace {

/// The names of the features and locations that a level opens, translated.
std::vector<std::string> Unlocks(const LevelUpInfo& info) {
    using Condition = UnlockFeatureCriteriaContentModel::UnlockConditionType;
    const LingroveManager& texts = *Manager::m.lingroveManager;
    std::vector<std::string> names;
    for (const auto& [feature, criterion] : meta::Content().progress.unlockFeatureCriterias) {
        // The level must match exactly, so a feature is announced at its own level and not again
        // at higher ones.
        if (criterion.type == Condition::PLAYER_LEVEL && criterion.count == info.level())
            names.push_back(texts.GetLingrove(fmt::format("level_up_feature_{}", EnumName(feature))));
    }
    for (const std::string& id : info.unlocked_locations()) {
        // Ids without a location model are passed over.
        if (const auto* location = LocationModel::All().Find(id))
            names.push_back(texts.GetLingrove((*location)->TranslationId()));
    }
    return names;
}

}  // namespace

void LevelUpWindow::Setup(const LevelUpInfo& info) {
    // Kept as a member because CloseOnceHidden still needs the reward long after Setup has
    // returned.
    levelUpInfo = info;
    level->SetAmount(info.level());
    // With nothing unlocked the caption keeps its text; otherwise the names are joined into one
    // argument, as in "A, B".
    if (const std::vector<std::string> unlocks = Unlocks(info); !unlocks.empty())
        caption->SetText("level_up_unlocked", fmt::format("{}", fmt::join(unlocks, ", ")));
    if (info.has_reward()) animator->SetTrigger("ShowRewards");
    claimButton->SetOnClick(this, &LevelUpWindow::Claim);
    animator->SetBool("ShowLevelUp", true);
}

void LevelUpWindow::Claim() {
    // A second click would start a second closing routine.
    claimButton->SetInteractable(false);
    StartRoutine(CloseOnceHidden());
    animator->SetBool("ShowLevelUp", false);
}

Routine LevelUpWindow::CloseOnceHidden() {
    co_await Until([this] { return windowHide; });
    meta::Dismiss(this);
    if (levelUpInfo.has_reward()) Presenter::Current().ShowReward(levelUpInfo.reward());
}

// Brings the claim button in; AnimEventButtonShow is the separate step that makes it clickable.
void LevelUpWindow::AnimEventButtonShowAnimation() {
    animator->SetBool("ShowClaimButton", true);
}

void LevelUpWindow::AnimEventButtonShow() {
    claimButton->SetInteractable(true);
}

void LevelUpWindow::AnimEventOpenChest() {
    chest->Open();
}

void LocationUnlockedWindow::Setup(const std::shared_ptr<LocationModel>& location) {
    claimButton->SetOnClick(this, &LocationUnlockedWindow::HideWindow);
    locationThumbnail->Setup(location);
    locationThumbnail->SetSelected(true);
}

// Starts the animation only. The window stays until WindowHidden is called.
void LocationUnlockedWindow::HideWindow() {
    claimButton->SetInteractable(false);
    animator->SetTrigger("Hide");
}

void LocationUnlockedWindow::WindowHidden() {
    meta::Dismiss(this);
}

}  // namespace vantel
