/*
 * Keeps the top bar in step with the player model. Enabling it shows the current values at once,
 * while later changes of experience and balances are counted. The pause flag stops both the
 * experience numbers here and the progress bar, so the two have to be paused and resumed together.
 */
#include "screens/bars/TopBarProfile.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "meta/player/PlayerManager.h"
#include "screens/bars/PlayerRow.h"
#include "screens/bars/ProfileProgressBar.h"
#include "ui/texts/AnimatedAmountDisplayer.h"
#include "ui/texts/Localizer.h"

namespace vantel {
namespace {

using playerRow::Profile;

void CountTo(AnimatedAmountDisplayer& shown, const StateField<float>& experience) {
    // Fractions are cut off before the comparison, so a change from 120.2 to 120.9 starts no
    // animation.
    const float target = std::trunc(experience.Value());
    if (target == shown.Amount()) return;
    shown.SetAmount(target);
    shown.StartAnimation(playerRow::countSeconds);
}

}  // namespace

void TopBarProfile::OnStart() {
    AddListeners();
    ShowPlayer();
    playerRow::BindBalance(SC, softCurrency, softButton);
    playerRow::BindBalance(HC, hardCurrency, hardButton);
}

void TopBarProfile::AddListeners() {
    // The base class adds its own listeners first; this override only extends them.
    TopBar::AddListeners();
    playerRow::BindProfile(playerProfileButton);
    PlayerModel& player = *Manager::m.playerManager->Model();
    player.onValueChanged.Add(this, &TopBarProfile::ShowPlayer);
    player.onValueChanged.Add(this, &TopBarProfile::CountExperience);
}

void TopBarProfile::OnEnable() {
    playerRow::ShowAvatar(avatar);
    ShowPlayer();
    // During a pause the old numbers stay, so that the resume can count from them.
    if (pauseExpAnimation) return;
    currentXp->SetImmediate(std::trunc(Profile().currentLevelXp.Value()));
    nextXp->SetImmediate(std::trunc(Profile().nextLevelXp.Value()));
}

void TopBarProfile::ShowPlayer() {
    playerName->SetText(Profile().name.Value());
    level->SetText(std::to_string(Profile().level.Value()));
}

void TopBarProfile::CountExperience() {
    // A disabled bar skips the count, because `OnEnable` will set the numbers anyway.
    if (pauseExpAnimation || !IsActiveAndEnabled()) return;
    CountTo(*currentXp, Profile().currentLevelXp);
    CountTo(*nextXp, Profile().nextLevelXp);
}

void TopBarProfile::PauseExpAnimation() {
    pauseExpAnimation = true;
    profileProgressBar->PauseExpAnimation();
}

void TopBarProfile::ResumeExpAnimation() {
    // Cleared before `CountExperience`, which would otherwise return without showing what was
    // gained in the pause.
    pauseExpAnimation = false;
    profileProgressBar->ResumeExpAnimation();
    CountExperience();
}

void TopBarProfile::SetTittle(const std::string& nameLocalizerId) {
    // An empty id leaves the title that is already there.
    if (!nameLocalizerId.empty()) windowName->SetText(nameLocalizerId);
}

// Covers the way back as well as the shop and profile buttons, so switching them off keeps the
// player from leaving through this bar.
void TopBarProfile::ButtonsInteractable(bool isActive) {
    for (const Ref<Button>& button : {softButton, hardButton, closeButton, playerProfileButton})
        button->SetInteractable(isActive);
}

}  // namespace vantel
