/*
 * Shows the current weapon and leads to its skill tree and to the rerolling of its traits. Setup
 * takes the weapon from the equipment manager once and keeps it, and both buttons work on that
 * kept weapon. Rerolling needs at least one owned trait, which OwnsATrait looks up afresh for the
 * button's color and again on each click.
 */
#include "screens/weapons/WeaponMainWindow.h"

#include <algorithm>

#include "core/assets/AssetBundleImage.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "meta/equipment/EquipmentManager.h"
#include "screens/bars/NotificationElement.h"
#include "screens/weapons/WeaponLevelPanel.h"
#include "screens/weapons/WeaponRollWindows.h"
#include "screens/weapons/WeaponSkillTreeWindow.h"
#include "ui/texts/Localizer.h"
#include "ui/tooltips/Tooltip.h"
#include "ui/tutorial/TutorialWindow.h"
#include "ui/windows/WindowManager.h"

namespace vantel {
namespace {

constexpr auto tutorialKey = "WeaponTutorialCompletedKey";

}  // namespace

bool WeaponMainWindow::MeasureTime() const {
    return !TutorialWindow::IsDue(tutorialKey);
}

void WeaponMainWindow::Setup() {
    currentWeaponState = Manager::m.equipmentManager->CurrentWeaponState();
    // Thrown before any element is touched, so the lines below can use the weapon unchecked.
    if (!currentWeaponState) throw std::logic_error("there is no weapon to show");
    background->SetEntry(currentWeaponState->FullIcon());
    weaponName->SetId(currentWeaponState->NameId());
    weaponLevelPanel->ShowWeapon(currentWeaponState);
    upgradeButton->SetOnClick(this, &WeaponMainWindow::OpenSkillTree);
    randomSkillsButton->SetOnClick(this, &WeaponMainWindow::OpenRerollList);
    weaponIndicator->Setup(currentWeaponState->upgradesAvailable);
    ColorRerollButton();

    if (!TutorialWindow::IsDue(tutorialKey)) return;
    Manager::m.windowManager->Push<TutorialWindow>()->Setup(
        {{"tutorial.weapon.level.title", "tutorial.weapon.level.description", levelTutorialRect},
         {"tutorial.weapon.upgrade.title", "tutorial.weapon.upgrade.description", traitTutorialRect}},
        tutorialKey);
}

// False without a weapon, so ColorRerollButton can run before Setup has picked one.
bool WeaponMainWindow::OwnsATrait() const {
    return currentWeaponState && std::ranges::any_of(currentWeaponState->weaponTraits, &WeaponTraitState::IsOwned);
}

// Also runs when the window unfreezes, since a trait may have been bought in the skill tree above
// it and the button must then lose its blockColor.
void WeaponMainWindow::ColorRerollButton() const {
    randomButtonImage->SetColor(OwnsATrait() ? Color::White() : blockColor);
}

void WeaponMainWindow::OpenSkillTree() {
    Manager::m.windowManager->Push<WeaponSkillTreeWindow>()->Setup(currentWeaponState);
}

void WeaponMainWindow::OpenRerollList() {
    if (OwnsATrait()) {
        Manager::m.windowManager->Push<WeaponTraitsRollWindow>()->Setup(*currentWeaponState);
    } else {
        randomSkillsTooltip->SetActive(true);
    }
}

}  // namespace vantel
