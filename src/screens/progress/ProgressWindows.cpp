#include "screens/progress/ProgressWindows.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/controls/Button.h"
#include "meta/Popups.h"
#include "meta/ports/Presenter.h"
#include "screens/album/LocationThumbnail.h"
#include "ui/texts/AmountDisplayer.h"
#include "ui/widgets/Displays.h"

namespace vantel {

void LevelUpWindow::Setup(const LevelUpInfo& info) {
    levelUpInfo = info;
    level->SetAmount(info.level());
    if (info.has_reward()) animator->SetTrigger("ShowRewards");
    claimButton->SetOnClick(this, &LevelUpWindow::Claim);
    animator->SetBool("ShowLevelUp", true);
}

void LevelUpWindow::Claim() {
    claimButton->SetInteractable(false);
    StartRoutine(CloseOnceHidden());
    animator->SetBool("ShowLevelUp", false);
}

Routine LevelUpWindow::CloseOnceHidden() {
    co_await Until([this] { return windowHide; });
    meta::Dismiss(this);
    if (levelUpInfo.has_reward()) Presenter::Current().ShowReward(levelUpInfo.reward());
}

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

void LocationUnlockedWindow::HideWindow() {
    claimButton->SetInteractable(false);
    animator->SetTrigger("Hide");
}

void LocationUnlockedWindow::WindowHidden() {
    meta::Dismiss(this);
}

}  // namespace vantel
